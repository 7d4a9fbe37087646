#include "application.h"
#include "commandline.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (const std::optional<int> exitCode = answerOnConsole(argc, argv))
        return *exitCode;
    QApplication app(argc, argv);
    return runTagwright(app);
}
