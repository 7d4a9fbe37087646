/*
 * Joins a window's editor, a checker and a message pane. A text change goes from the document to
 * the checker; its finished result comes back to showResult, which fills the pane and underlines
 * the places in the editor, and a place chosen in the pane moves the selection there. Whether the
 * view is on is the checker's state alone. The view is a child of its window, which is how findIn
 * finds it again.
 */
#include "pagecheckview.h"

#include "checkpane.h"
#include "frmmain.h"
#include "pagechecker.h"
#include "paneplace.h"
#include "preferences.h"
#include "richtextbox.h"
#include "tidysettings.h"

#include <QLayout>
#include <QSplitter>
#include <QTimer>

namespace {

QColor markColor(CheckMessage::Kind kind)
{
    switch (kind) {
    case CheckMessage::Kind::Error:
        return Qt::red;
    case CheckMessage::Kind::Warning:
        return QColor(230, 140, 0);
    case CheckMessage::Kind::Access:
        return QColor(0, 110, 230);
    }
    // Reached by a kind that no case names; it is drawn like an error.
    return Qt::red;
}

} // namespace

PageCheckView *PageCheckView::in(frmMain *window, Preferences &preferences)
{
    if (PageCheckView *view = findIn(window))
        return view;
    return new PageCheckView(window, preferences);
}

PageCheckView *PageCheckView::findIn(const frmMain *window)
{
    return window->findChild<PageCheckView *>(QString(), Qt::FindDirectChildrenOnly);
}

bool PageCheckView::isOnIn(const frmMain *window)
{
    const PageCheckView *view = findIn(window);
    return view && view->isOn();
}

PageCheckView::PageCheckView(frmMain *window, Preferences &preferences)
    : QObject(window)
    , m_window(window)
    , m_preferences(preferences)
    , m_checker(new PageChecker([editor = window->editor()] { return qsizetype(editor->textLength()); },
          [editor = window->editor()] { return editor->Text(); }, this))
    , m_splitter(new QSplitter(Qt::Vertical, window->editPane()))
    , m_pane(new CheckPane(m_splitter))
{
    setObjectName(QStringLiteral("PageCheckView"));
    m_splitter->setObjectName(QStringLiteral("splCheck"));
    m_splitter->setChildrenCollapsible(false);
    // Under the editor, or under the editor and its live preview when that is on.
    QWidget *shown = window->editPane()->layout()->itemAt(0)->widget();
    // A move to another parent can cost the editor its focus, so it is noted before the move and
    // given back after.
    const bool focused = window->editor()->hasFocus();
    splitInPlaceOf(shown, m_splitter);
    m_splitter->addWidget(m_pane);
    m_pane->hide();
    if (focused)
        window->editor()->SetFocus();

    // Set here once, since the connection below hears only of later changes.
    m_checker->setAccessibility(TidySettings::accessibility(preferences));
    connect(&preferences, &Preferences::changed, this, [this](const QString &key) {
        if (key == TidySettings::AccessibilityKey)
            m_checker->setAccessibility(TidySettings::accessibility(m_preferences));
    });
    connect(&window->document(), &Document::textChanged, m_checker, &PageChecker::textChanged);
    connect(m_checker, &PageChecker::checked, this, &PageCheckView::showResult);
    connect(m_pane, &CheckPane::placeChosen, this, &PageCheckView::goTo);
}

bool PageCheckView::isOn() const
{
    return m_checker->isOn();
}

const CheckResult &PageCheckView::result() const
{
    return m_checker->result();
}

void PageCheckView::setOn(bool on)
{
    // Switching to the state already held does nothing, so it neither starts a check nor clears
    // marks.
    if (on == isOn())
        return;
    m_pane->setVisible(on);
    if (on && !m_splitMade) {
        m_splitMade = true;
        // Once the splitter has taken in the pane it shows: the editor keeps most of the window.
        QTimer::singleShot(0, m_splitter, [splitter = m_splitter] {
            // The rounded quarter is subtracted, so the two parts add up to the whole: a height of
            // 801 gives the editor 601 and the pane 200.
            const int height = splitter->height();
            splitter->setSizes({ height - height / 4, height / 4 });
        });
    }
    m_checker->setOn(on);
    // Read after the checker is switched, so the pane gets the state the switch left.
    m_pane->setChecking(m_checker->isChecking());
    if (!on)
        m_window->editor()->setMarks(MarkLayer::Check, {});
}

void PageCheckView::showResult()
{
    m_pane->setResult(m_checker->result());
    showMarks();
    emit resultShown();
}

void PageCheckView::showMarks()
{
    RichTextBox *editor = m_window->editor();
    const QList<CheckMessage> &messages = m_checker->result().messages;
    QList<TextMark> marks;
    // One pass for each kind puts the errors last in the list, whatever order the messages came
    // in.
    for (const CheckMessage::Kind kind :
        { CheckMessage::Kind::Access, CheckMessage::Kind::Warning, CheckMessage::Kind::Error }) {
        QTextCharFormat format;
        format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        format.setUnderlineColor(markColor(kind));
        for (const CheckMessage &message : messages) {
            // A message without a line of its own gets no mark; the pane still lists it, having
            // been given the whole result.
            if (message.kind != kind || message.line <= 0)
                continue;
            marks.append({ message.markFrom, message.markTo, format, message.text });
        }
    }
    editor->setMarks(MarkLayer::Check, marks);
}

void PageCheckView::goTo(int position)
{
    RichTextBox *editor = m_window->editor();
    editor->setSelStart(position);
    editor->SetFocus();
}
