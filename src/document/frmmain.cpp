#include "frmmain.h"

#include "appcontext.h"
#include "documentmenus.h"
#include "frameinterface.h"
#include "richtextbox.h"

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

    connect(m_richTextBox, &RichTextBox::Change, this, &frmMain::RichTextBox_Change);
    connect(m_richTextBox, &RichTextBox::KeyDown, this, &frmMain::RichTextBox_KeyDown);
    connect(m_richTextBox, &RichTextBox::MouseDown, this, &frmMain::RichTextBox_MouseDown);
    connect(m_richTextBox, &RichTextBox::KeyUp, this, [this] {
        applyDefaultFont();
        updateFrameView();
    });
    connect(m_richTextBox, &RichTextBox::MouseUp, this, [this] {
        applyDefaultFont();
        updateFrameView();
    });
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
    Saved = false;
}

void frmMain::Undo()
{
}

void frmMain::Redo()
{
}

void frmMain::applyDefaultFont()
{
    m_richTextBox->setSelFontName(m_context.settings.DefaultFontName);
    m_richTextBox->setSelFontSize(m_context.settings.DefaultFontSize);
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
