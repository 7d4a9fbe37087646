/*
 * Turns a caret place and a file format into short texts and shows them in two permanent labels of
 * a status bar. followWindow chooses the window whose signals refresh the labels. Both refreshes
 * read through m_window, so a null window empties them, and both end in showText, which widens a
 * label only when its text needs it.
 */
#include "statuspanels.h"

#include "frmmain.h"
#include "richtextbox.h"

#include <QLabel>
#include <QStatusBar>

QString caretPlaceText(CaretPlace place)
{
    return QObject::tr("Ln %1, Col %2").arg(place.line).arg(place.column);
}

QString encodingName(const EncodedForm &form)
{
    QString name;
    switch (form.encoding) {
    case TextEncoding::Utf8:
        name = QStringLiteral("UTF-8");
        break;
    case TextEncoding::Utf16Le:
        name = QStringLiteral("UTF-16LE");
        break;
    case TextEncoding::Utf16Be:
        name = QStringLiteral("UTF-16BE");
        break;
    case TextEncoding::Utf32Le:
        name = QStringLiteral("UTF-32LE");
        break;
    case TextEncoding::Utf32Be:
        name = QStringLiteral("UTF-32BE");
        break;
    case TextEncoding::Windows1252:
        name = QStringLiteral("Windows-1252");
        break;
    case TextEncoding::Declared:
        name = QString::fromLatin1(form.declaredName);
        break;
    }
    // The suffix wraps whichever name was chosen: "UTF-8 with BOM".
    return form.hasBom ? QObject::tr("%1 with BOM").arg(name) : name;
}

QString fileFormatText(const FileFormat &format)
{
    QString ending;
    if (format.lineEndings.mixed()) {
        ending = QObject::tr("mixed");
    } else {
        // With mixed endings dealt with above, the first one stands for the page; a page without
        // line ends shows the one its new lines would get.
        const LineEnding each
            = format.lineEndings.size() > 0 ? format.lineEndings.at(0) : format.lineEndings.forNewLines();
        ending = each == LineEnding::CrLf ? QStringLiteral("CRLF")
            : each == LineEnding::Lf      ? QStringLiteral("LF")
                                          : QStringLiteral("CR");
    }
    return encodingName(format.encoding) + QStringLiteral(" · ") + ending;
}

namespace {

// A panel of a fixed size is drawn again alone when its text changes; one whose size may change makes the
// whole frame lay out its bars again, at every key that moves the caret. It grows when a text needs it.
void showText(QLabel *panel, const QString &text)
{
    if (panel->text() == text)
        return;
    panel->setText(text);
    const QMargins margins = panel->contentsMargins();
    const int width = panel->fontMetrics().horizontalAdvance(text) + margins.left() + margins.right();
    // setFixedWidth sets the minimum too, so minimumWidth is the present width and a shorter text
    // never shrinks the panel: at 90 pixels, a text of 60 changes nothing and one of 100 widens
    // it.
    if (width > panel->minimumWidth())
        panel->setFixedWidth(width);
}

} // namespace

StatusPanels::StatusPanels(QStatusBar *statusBar)
    : QObject(statusBar)
    , m_caret(new QLabel(statusBar))
    , m_format(new QLabel(statusBar))
{
    m_caret->setObjectName(QStringLiteral("CaretPlace"));
    m_caret->setAccessibleName(tr("Caret position"));
    m_format->setObjectName(QStringLiteral("FileFormat"));
    m_format->setAccessibleName(tr("Encoding and line ends"));
    for (QLabel *panel : { m_caret, m_format }) {
        panel->setContentsMargins(6, 0, 6, 0);
        // Width starts at 0, so the first text shown sets it; the height is fixed from here on.
        panel->setFixedSize(0, panel->sizeHint().height());
        statusBar->addPermanentWidget(panel);
    }
    // Wide enough for most places, so that the panel need not grow as the caret moves on.
    showText(m_caret, caretPlaceText({ 99999, 999 }));
    // Only the text goes; the width just reserved stays.
    m_caret->clear();
}

void StatusPanels::followWindow(frmMain *window)
{
    if (window == m_window)
        return;
    // Left connected, the old window's destruction would call followWindow(nullptr) and empty the
    // panels while they show another window.
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_window = window;
    if (window) {
        // QObject emits destroyed from its own destructor, when the frmMain part is already gone.
        // followWindow(nullptr) only compares and replaces the pointer, so the panels go empty
        // without reading the dying window.
        m_connections = {
            connect(window->editor(), &RichTextBox::caretMoved, this, &StatusPanels::showCaret),
            connect(&window->document(), &Document::fileChanged, this, &StatusPanels::showFormat),
            connect(window, &QObject::destroyed, this, [this] { followWindow(nullptr); }),
        };
    }
    showCaret();
    showFormat();
}

void StatusPanels::showCaret()
{
    const QString text = m_window ? caretPlaceText(m_window->editor()->caretPlace()) : QString();
    showText(m_caret, text);
}

void StatusPanels::showFormat()
{
    showText(m_format, m_window ? fileFormatText(m_window->document().format()) : QString());
}
