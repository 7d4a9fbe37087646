#pragma once

#include "commandline.h"

#include <QStringList>

#include <memory>
#include <optional>

class FrameService;
class PageReadAhead;
class QWidget;
struct AppContext;
struct LaunchActivation;

// What the desktop hands this start: the pages of its command line, then those of later starts on the
// same display and of drops on the frame. Made once the application exists, before the frame.
class DesktopStart {
public:
    // How long a later start waits for the running frame to take its pages before making its own.
    static constexpr int HandOverTimeoutMs = 10000;

    // The activation is what the desktop gave this start, read before the application existed.
    DesktopStart(const QStringList &arguments, const LaunchActivation &activation);
    ~DesktopStart();

    // Set when this start has nothing more to do: an answer printed, or the pages handed to the frame
    // that runs on this display.
    std::optional<int> exitCode() const { return m_exitCode; }
    // The pages of the command line, absolute; the start-up screen is not shown when there are any.
    const QStringList &files() const { return m_commandLine.files; }
    // Where the caret of the last of them starts: a line counted from 1, or 0 for the top.
    int line() const { return m_commandLine.line; }

    // From now on, pages of later starts and of drops open in frame.
    void serve(AppContext &context, QWidget *frame);

private:
    CommandLine m_commandLine;
    std::optional<int> m_exitCode;
    std::unique_ptr<FrameService> m_service;
};

// Opens each page given from outside the frame (command line, later start, drop) in its own window, as
// the toolbar's Open does; each one that cannot be read is reported over parent, and the rest still open.
// A page that is open already, under any name of its file, is brought forward in its window instead.
// The caret of the last page opened starts at the given line (counted from 1), when there is one. Pages
// read ahead are taken from readAhead, which holds them in the same order.
void openGivenPages(AppContext &context, const QStringList &paths, QWidget *parent, int line = 0,
    PageReadAhead *readAhead = nullptr);
