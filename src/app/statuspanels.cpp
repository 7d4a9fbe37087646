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
    return form.hasBom ? QObject::tr("%1 with BOM").arg(name) : name;
}

QString fileFormatText(const FileFormat &format)
{
    QString ending;
    if (format.lineEndings.mixed()) {
        ending = QObject::tr("mixed");
    } else {
        const LineEnding each
            = format.lineEndings.size() > 0 ? format.lineEndings.at(0) : format.lineEndings.forNewLines();
        ending = each == LineEnding::CrLf ? QStringLiteral("CRLF")
            : each == LineEnding::Lf      ? QStringLiteral("LF")
                                          : QStringLiteral("CR");
    }
    return encodingName(format.encoding) + QStringLiteral(" · ") + ending;
}

StatusPanels::StatusPanels(QStatusBar *statusBar)
    : QObject(statusBar)
    , m_caret(new QLabel(statusBar))
    , m_format(new QLabel(statusBar))
{
    m_caret->setObjectName(QStringLiteral("CaretPlace"));
    m_caret->setAccessibleName(tr("Caret position"));
    m_format->setObjectName(QStringLiteral("FileFormat"));
    m_format->setAccessibleName(tr("Encoding and line ends"));
    // Wide enough for most places, so the bar is not laid out again at every new digit.
    m_caret->setMinimumWidth(m_caret->fontMetrics().horizontalAdvance(caretPlaceText({ 99999, 999 })));
    for (QLabel *panel : { m_caret, m_format }) {
        panel->setContentsMargins(6, 0, 6, 0);
        statusBar->addPermanentWidget(panel);
    }
}

void StatusPanels::followWindow(frmMain *window)
{
    if (window == m_window)
        return;
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_window = window;
    if (window) {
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
    // The caret moves with every key: the panel is drawn again only when its text changes.
    if (m_caret->text() != text)
        m_caret->setText(text);
}

void StatusPanels::showFormat()
{
    const QString text = m_window ? fileFormatText(m_window->document().format()) : QString();
    if (m_format->text() != text)
        m_format->setText(text);
}
