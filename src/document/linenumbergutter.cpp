#include "linenumbergutter.h"

#include "softbreaks.h"
#include "sourceedit.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QTextBlock>

LineNumberGutter::LineNumberGutter(SourceEdit *edit, const SoftBreaks &breaks)
    : QWidget(edit)
    , m_edit(edit)
    , m_breaks(breaks)
{
    setObjectName(QStringLiteral("LineNumbers"));
    setAccessibleName(tr("Line numbers"));
    connect(m_edit, &QPlainTextEdit::blockCountChanged, this, [this] {
        followWidth();
        update();
    });
    connect(m_edit, &QPlainTextEdit::updateRequest, this, &LineNumberGutter::followUpdate);
    m_edit->installEventFilter(this);
    followWidth();
    show();
}

QFont LineNumberGutter::textFont() const
{
    const QTextBlock first = m_edit->document()->firstBlock();
    if (first.begin() == first.end())
        return m_edit->font();
    return first.begin().fragment().charFormat().font().resolve(m_edit->font());
}

int LineNumberGutter::neededWidth() const
{
    const QFontMetrics metrics(textFont());
    const int lines = qMax(1, m_edit->blockCount() - m_breaks.count());
    const int digits = qMax(3, int(QString::number(lines).size()));
    return metrics.horizontalAdvance(u'9') * digits + 2 * metrics.horizontalAdvance(u' ');
}

void LineNumberGutter::followWidth()
{
    // Only a new number of digits changes the layout; a typed line break repaints as any edit does.
    const int width = neededWidth();
    if (width == m_width)
        return;
    m_width = width;
    m_edit->setGutterWidth(width);
    const QRect area = m_edit->contentsRect();
    setGeometry(area.left(), area.top(), width, area.height());
}

void LineNumberGutter::followUpdate(const QRect &rect, int dy)
{
    // A key repaints its own line, whose number stays, and the view is often drawn again whole for colours
    // alone: only scrolling and other lines in view change the numbers shown (see blockCountChanged too).
    if (dy != 0) {
        scroll(0, dy);
    } else if (rect.contains(m_edit->viewport()->rect())
        && (m_edit->firstShownBlock().blockNumber() != m_paintedFirst
            || m_edit->blockCount() != m_paintedCount)) {
        // The page's font may have changed with its formats.
        followWidth();
        update();
    }
}

bool LineNumberGutter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange)) {
        if (event->type() == QEvent::FontChange)
            m_width = 0;
        followWidth();
        const QRect area = m_edit->contentsRect();
        setGeometry(area.left(), area.top(), m_width, area.height());
    }
    return QWidget::eventFilter(watched, event);
}

void LineNumberGutter::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QPalette palette = m_edit->palette();
    painter.fillRect(event->rect(), palette.color(QPalette::Base));
    const QFont font = textFont();
    const QFontMetrics metrics(font);
    painter.setFont(font);
    painter.setPen(palette.color(QPalette::Text));
    const int margin = metrics.horizontalAdvance(u' ');
    QTextBlock block = m_edit->firstShownBlock();
    m_paintedFirst = block.blockNumber();
    m_paintedCount = m_edit->blockCount();
    const auto isPiece = [this](const QTextBlock &each) {
        return each.position() > 0 && m_breaks.contains(each.position() - 1);
    };
    // The real line that the next block to begin one starts, from 0: a block's number less the breaks
    // before it is its real line.
    int line = block.blockNumber() - (block.position() - m_breaks.toReal(block.position()));
    if (isPiece(block))
        ++line;
    const int bottom = event->rect().bottom();
    while (block.isValid()) {
        const QRectF shown = m_edit->shownRect(block);
        if (shown.top() > bottom)
            break;
        if (!isPiece(block)) {
            if (block.isVisible() && shown.bottom() >= event->rect().top())
                painter.drawText(QRectF(0, shown.top(), width() - margin, metrics.height()), Qt::AlignRight,
                    QString::number(line + 1));
            ++line;
        }
        block = block.next();
    }
}
