/*
 * Puts the real program on screen for timing and gives it work to do. Building a BenchApplication
 * picks the platform, makes the application and then a BenchFrame, whose context must outlive the
 * frame that uses it. warmUp then runs on that context before any measuring.
 */
#include "benchframe.h"

#include "application.h"
#include "frmmain.h"
#include "opendocumentwindow.h"
#include "pagegenerator.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

BenchFrame::BenchFrame()
    : context(prompts, fileSystem, folder.path())
    , frame(context)
{
    loadSettingsInto(context);
    frame.resize(1000, 750);
    frame.show();
    // A timeout is not an error here: the result is dropped and the benchmark goes on.
    [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(&frame);
}

BenchApplication::BenchApplication(int &argc, char **argv)
    : app(argc, argv)
{
    prepareApplication(app);
}

void warmUp(AppContext &context)
{
    OpenDocumentWindow(context, generatePage(20 * 1024), QStringLiteral("warm-up.htm"), false, QString())
        ->unload();
    QCoreApplication::processEvents();
}

void useOffscreenWithoutDisplay()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

void colorEveryTag(QPlainTextEdit &edit)
{
    QTextCharFormat blue;
    blue.setForeground(Qt::blue);
    QTextCursor cursor(edit.document());
    cursor.beginEditBlock();
    for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        for (qsizetype open = text.indexOf(u'<'); open >= 0; open = text.indexOf(u'<', open + 1)) {
            // In "<b>hi</b>" the selections are 0 to 3 and 5 to 9. A tag whose '>' is on a later
            // line stays uncoloured.
            const qsizetype close = text.indexOf(u'>', open);
            if (close < 0)
                break;
            cursor.setPosition(block.position() + int(open));
            cursor.setPosition(block.position() + int(close) + 1, QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(blue);
        }
    }
    cursor.endEditBlock();
}
