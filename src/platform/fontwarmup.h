#pragma once

#include <thread>

// Reads the system's fonts on other threads while the program starts, so that the first text laid out waits
// for none of it: the fonts' configuration while the application connects to the display, then the list of
// fonts once it has.
class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

    // The application exists: its font database is filled on the thread pool, which it waits for at its end.
    void applicationReady();

private:
    void joinConfiguration();

    std::thread m_configuration;
};
