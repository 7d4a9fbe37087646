#include "frmmain.h"

#include "appcontext.h"
#include "documentmenus.h"
#include "frameinterface.h"
#include "richtextbox.h"
#include "tagcoloring.h"
#include "textsource.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QMenu>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

frmMain::frmMain(AppContext &context, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_picEdit(new QWidget(this))
    , m_richTextBox(new RichTextBox(m_picEdit))
    , m_picPreview(new QWidget(this))
    , m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("frmMain"));
    m_picEdit->setObjectName(QStringLiteral("picEdit"));
    m_picPreview->setObjectName(QStringLiteral("picPreview"));
    m_picPreview->setAccessibleName(tr("Preview"));
    m_timer->setObjectName(QStringLiteral("Timer"));
    m_timer->setSingleShot(true);
    m_timer->setInterval(1);

    auto *editLayout = new QVBoxLayout(m_picEdit);
    editLayout->setContentsMargins(0, 0, 0, 0);
    editLayout->addWidget(m_richTextBox);
    // Both panes fill the client area; exactly one of them is shown.
    auto *panes = new QStackedLayout(this);
    panes->setStackingMode(QStackedLayout::StackAll);
    panes->addWidget(m_picEdit);
    panes->addWidget(m_picPreview);
    m_picPreview->hide();
    setFocusProxy(m_richTextBox);

    buildMenus();

    connect(m_richTextBox, &RichTextBox::rangeChanged, this,
            [this](int position, int removed, int added) { m_EditHistory.noteChange(position, removed, added); });
    connect(m_richTextBox, &RichTextBox::Change, this, &frmMain::RichTextBox_Change);
    connect(m_richTextBox, &RichTextBox::KeyDown, this, &frmMain::RichTextBox_KeyDown);
    connect(m_richTextBox, &RichTextBox::ClipboardKey, this, [this](SourceEdit::ClipboardKey key) {
        switch (key) {
        case SourceEdit::ClipboardKey::Cut:
            windowCut();
            break;
        case SourceEdit::ClipboardKey::Copy:
            windowCopy();
            break;
        case SourceEdit::ClipboardKey::Paste:
            windowPaste();
            break;
        }
    });
    connect(m_richTextBox, &RichTextBox::MouseDown, this, &frmMain::RichTextBox_MouseDown);
    connect(m_richTextBox, &RichTextBox::KeyUp, this, &frmMain::RichTextBox_Released);
    connect(m_richTextBox, &RichTextBox::MouseUp, this, &frmMain::RichTextBox_Released);
    connect(m_richTextBox, &RichTextBox::GotFocus, this, &frmMain::updateFrameView);
    connect(m_richTextBox, &RichTextBox::LostFocus, this, &frmMain::updateFrameView);
    connect(m_timer, &QTimer::timeout, this, &frmMain::Timer_Timer);
}

frmMain::~frmMain()
{
    uncount();
}

void frmMain::uncount()
{
    if (m_counted) {
        m_counted = false;
        --m_context.DocumentWindowCount;
    }
}

void frmMain::buildMenus()
{
    DocumentMenus menus = buildDocumentMenus(this, *m_context.frame);
    m_menus = menus.menuBar;
    m_mnuRight = menus.popup;
}

void frmMain::setCaption(const QString &caption)
{
    m_caption = caption;
    setWindowTitle(caption);
}

void frmMain::markCounted()
{
    if (!m_counted) {
        m_counted = true;
        ++m_context.DocumentWindowCount;
    }
}

void frmMain::unload()
{
    m_unloading = true;
    if (QWidget *subWindow = parentWidget())
        subWindow->close();
    else
        close();
}

void frmMain::RichTextBox_Change()
{
    if (!SuppressHistory)
        recordSnapshot();
    Saved = false;
    if (m_context.settings.DisableSyntaxHighlighting)
        return;
    if (m_coloringHeld)
        m_coloringPending = true;
    else
        colorAroundCaret();
}

void frmMain::holdColoring()
{
    m_coloringHeld = true;
}

void frmMain::releaseColoring()
{
    m_coloringHeld = false;
    if (m_coloringPending) {
        m_coloringPending = false;
        colorAroundCaret();
    }
}

void frmMain::recordSnapshot()
{
    const int length = m_richTextBox->textLength();
    const EditHistory::Range changed = m_EditHistory.changedRange(length);
    m_EditHistory.record(m_richTextBox->richTextRange(changed.from, changed.to), length);
}

void frmMain::colorAroundCaret()
{
    // Colours change in place; the selection is never moved, so it stays as the user left it. Undo and
    // Redo put back a whole snapshot, whose pass is the whole text's, as is a new window's.
    const int start = FirstLoad || SuppressHistory ? 0 : m_richTextBox->SelStart();
    const TagColors colors { m_context.settings.TagsColor, m_context.settings.CommentsColor };
    if (start == 0) {
        // The whole text is read anyway; one copy of it is quicker than reading it line by line.
        const QString text = m_richTextBox->Text();
        m_richTextBox->applyColorSpans(colorTags(StringTextSource(text), 0, colors));
    } else {
        m_richTextBox->applyColorSpans(colorTags(m_richTextBox->textSource(), start, colors));
    }
    m_richTextBox->SetFocus();
}

void frmMain::showSnapshot(const EditHistory::Step &step)
{
    SuppressHistory = true;
    m_richTextBox->replaceRange(step.from, step.to, step.content);
    m_EditHistory.markClean();
    m_richTextBox->setSelStart(step.caret);
    RichTextBox_Change();
    SuppressHistory = false;
}

void frmMain::Undo()
{
    if (const auto step = m_EditHistory.undo(m_richTextBox->textLength()))
        showSnapshot(*step);
}

void frmMain::Redo()
{
    if (const auto step = m_EditHistory.redo(m_richTextBox->textLength()))
        showSnapshot(*step);
}

void frmMain::RichTextBox_Released()
{
    applyDefaultFont();
    updateFrameView();
}

void frmMain::applyDefaultFont()
{
    m_richTextBox->setSelFont(m_context.settings.DefaultFontName, m_context.settings.DefaultFontSize);
}

void frmMain::RichTextBox_KeyDown(int key)
{
    if (key != Qt::Key_Menu)
        return;
    // From the keyboard the popup opens at the caret, where the user is looking.
    showPopupAt(m_richTextBox->caretGlobalPosition());
}

void frmMain::RichTextBox_MouseDown(Qt::MouseButton button, const QPoint &globalPosition)
{
    if (button == Qt::RightButton)
        showPopupAt(globalPosition);
}

void frmMain::showPopupAt(const QPoint &globalPosition)
{
    m_mnuRight->popup(globalPosition);
}

void frmMain::windowCopy()
{
    QApplication::clipboard()->setText(m_richTextBox->SelText());
}

void frmMain::windowCut()
{
    windowCopy();
    m_richTextBox->setSelText(QString());
}

void frmMain::windowPaste()
{
    m_richTextBox->setSelText(QApplication::clipboard()->text());
}

void frmMain::closeEvent(QCloseEvent *event)
{
    if (m_unloading) {
        // The window is gone for the user now, though Qt deletes it a moment later.
        uncount();
        event->accept();
        return;
    }
    // The close box goes through the frame's Close command, a moment later, with its questions.
    event->ignore();
    m_timer->start();
}

void frmMain::Timer_Timer()
{
    if (m_context.frame)
        m_context.frame->mnuclose_Click();
}

void frmMain::updateFrameView()
{
    // While the frame is being destroyed, its windows lose focus with no frame to tell.
    if (m_context.frame)
        m_context.frame->UpdateView();
}
