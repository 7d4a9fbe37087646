// Run on a real X server whose clipboard and selection nobody owns, as after a login.
#include "frametestbed.h"
#include "frmmain.h"
#include "richtextbox.h"

#include <QPlainTextEdit>
#include <QTest>

// Opens a one-paragraph page, tries to paste into it by Ctrl+V, Shift+Insert and middle click, and
// checks once at the end that the text is still the one opened.
class TestPasteWithoutClipboardOwner : public QObject {
    Q_OBJECT

private slots:
    void everyPasteRouteLeavesThePageAsItWas();
};

void TestPasteWithoutClipboardOwner::everyPasteRouteLeavesThePageAsItWas()
{
    // Under another platform plugin the keys and the click would not reach the X selections, so
    // the test fails here instead of passing untried.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    FrameTestBed bed;
    frmMain *window = bed.openPage(QStringLiteral("<p>page</p>"));
    auto *edit = window->editor()->findChild<QPlainTextEdit *>();
    edit->setFocus();
    QTest::keySequence(edit, QKeySequence(Qt::CTRL | Qt::Key_V));
    QTest::keySequence(edit, QKeySequence(Qt::SHIFT | Qt::Key_Insert));
    QTest::mouseClick(edit->viewport(), Qt::MiddleButton, {}, QPoint(5, 5));
    QCOMPARE(window->editor()->Text(), QStringLiteral("<p>page</p>"));
}

QTEST_MAIN(TestPasteWithoutClipboardOwner)
#include "tst_pastewithoutclipboardowner.moc"
