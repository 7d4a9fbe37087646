#include "application.h"
#include "commandline.h"
#include "fontwarmup.h"
#include "launchactivation.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (const std::optional<int> exitCode = answerOnConsole(argc, argv))
        return *exitCode;
    // Before the application connects to the display, which takes the launch's startup id away.
    const LaunchActivation activation = LaunchActivation::fromEnvironment();
    FontWarmUp fonts;
    QApplication app(argc, argv);
    fonts.applicationReady();
    return runTagwright(app, activation, argumentsOf(argc, argv));
}
