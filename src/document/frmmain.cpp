#include "frmmain.h"

#include "appcontext.h"
#include "clipboardtext.h"
#include "documentregistry.h"
#include "filenames.h"
#include "frameinterface.h"
#include "menubars.h"
#include "menubuilder.h"
#include "richtextbox.h"

#include <QCloseEvent>
#include <QCursor>
#include <QMenu>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

frmMain::frmMain(AppContext &context, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_frame(context.frame())
    , m_picEdit(new QWidget(this))
    , m_richTextBox(new RichTextBox(m_picEdit))
    , m_document(new Document(*m_richTextBox, context.settings, this))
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

    buildPopup();

    // The editor feeds the document directly; the window handles only what the user sees.
    connect(m_richTextBox, &RichTextBox::rangeChanged, m_document, &Document::noteChange);
    connect(m_richTextBox, &RichTextBox::Change, m_document, &Document::RichTextBox_Change);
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
    connect(m_richTextBox, &RichTextBox::GotFocus, this, [this] { m_frame.UpdateView(); });
    connect(m_richTextBox, &RichTextBox::LostFocus, this, [this] { m_frame.UpdateView(); });
    connect(m_timer, &QTimer::timeout, this, &frmMain::Timer_Timer);
}

frmMain::~frmMain()
{
    // The editor still reports focus as the window's parts go; the window no longer answers.
    m_richTextBox->disconnect(this);
    uncount();
}

void frmMain::uncount()
{
    if (m_counted) {
        m_counted = false;
        m_frame.documents().remove(m_document);
    }
}

void frmMain::buildPopup()
{
    m_mnuRight = new QMenu(tr("Menu Popup"), this);
    m_mnuRight->setObjectName(QStringLiteral("mnuRight"));
    m_mnuInsert = m_mnuRight->addMenu(tr("Insert"));
    m_mnuInsert->setObjectName(QStringLiteral("mnuInsert"));
    addMenuItems(
        m_mnuRight, popupItems(), [this](FrameCommand command) { return m_frame.commandAction(command); });
}

void frmMain::setCaption(const QString &caption)
{
    m_caption = readableFileName(caption);
    setWindowTitle(m_caption);
}

void frmMain::markCounted()
{
    if (!m_counted) {
        m_counted = true;
        m_frame.documents().add(m_document);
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

void frmMain::RichTextBox_Released()
{
    applyDefaultFont();
    m_frame.UpdateView();
}

void frmMain::applyDefaultFont()
{
    m_richTextBox->setSelFont(m_context.settings.DefaultFontName, m_context.settings.DefaultFontSize);
}

void frmMain::RichTextBox_KeyDown(int key)
{
    if (key != Qt::Key_Menu)
        return;
    // The menu key acts as a right-button press, so the popup opens at the mouse. A mouse away from the
    // editor would open it away from the page being worked on: then it opens at the caret.
    const QPoint mouse = QCursor::pos();
    const bool overEditor = m_richTextBox->rect().contains(m_richTextBox->mapFromGlobal(mouse));
    showPopupAt(overEditor ? mouse : m_richTextBox->caretGlobalPosition());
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
    putOnClipboard(m_richTextBox->SelText());
}

void frmMain::windowCut()
{
    windowCopy();
    m_richTextBox->setSelText(QString());
}

void frmMain::windowPaste()
{
    m_richTextBox->setSelText(editorTextFromClipboard());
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
    m_frame.mnuclose_Click();
}
