#include "documentformats.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Spans closer than this are compared in one walk over the fragments between them.
constexpr int WalkedGap = 256;
// Changes closer than this are made as one edit.
constexpr int GroupedGap = 4096;

QColor colorFromBgr(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

quint32 bgrFromColor(const QColor &color)
{
    return quint32(color.red()) | quint32(color.green()) << 8 | quint32(color.blue()) << 16;
}

FormatRun runOf(const QTextCharFormat &format, int length)
{
    FormatRun run;
    run.length = length;
    if (format.hasProperty(QTextFormat::ForegroundBrush))
        run.color = bgrFromColor(format.foreground().color());
    if (format.hasProperty(QTextFormat::FontPointSize))
        run.fontSize = qint16(format.fontPointSize());
    const QStringList families = format.fontFamilies().toStringList();
    if (!families.isEmpty())
        run.fontName = families.first();
    return run;
}

QTextCharFormat formatOf(const FormatRun &run)
{
    QTextCharFormat format;
    format.setForeground(colorFromBgr(run.color));
    if (run.fontSize > 0)
        format.setFontPointSize(run.fontSize);
    if (!run.fontName.isEmpty())
        format.setFontFamilies({ run.fontName });
    return format;
}

// The formats of one walk over the document, looked up once per distinct format. Format indices are
// small numbers; the fragments of a page share a handful of formats.
class FormatCache
{
public:
    const FormatRun &of(const QTextFragment &fragment)
    {
        const int index = fragment.charFormatIndex();
        if (index >= m_known.size()) {
            m_known.resize(index + 1, false);
            m_runs.resize(index + 1);
        }
        if (!m_known[index]) {
            m_runs[index] = runOf(fragment.charFormat(), 0);
            m_known[index] = true;
        }
        return m_runs[index];
    }

private:
    QList<bool> m_known;
    QList<FormatRun> m_runs;
};

// Visits the fragments that reach into [from, to), in order, with their whole extent and format.
// Positions are counted along the walk: asking a block or fragment for its own is a tree search.
template<typename Visit>
void forEachFragment(const QTextDocument *document, int from, int to, Visit visit)
{
    FormatCache formats;
    QTextBlock block = document->findBlock(from);
    for (int blockStart = block.position(); block.isValid() && blockStart < to; block = block.next()) {
        int pieceStart = blockStart;
        for (auto it = block.begin(); !it.atEnd() && pieceStart < to; ++it) {
            const QTextFragment piece = it.fragment();
            const int pieceEnd = pieceStart + piece.length();
            if (pieceEnd > from)
                visit(pieceStart, pieceEnd, formats.of(piece));
            pieceStart = pieceEnd;
        }
        blockStart += block.length();
    }
}

void appendRun(QList<FormatRun> &runs, const FormatRun &format, int length)
{
    if (!runs.isEmpty() && runs.last().sameFormat(format)) {
        runs.last().length += length;
    } else {
        runs.append(format);
        runs.last().length = length;
    }
}

} // namespace

QColor DocumentFormats::colorOf(quint32 bgr)
{
    return colorFromBgr(bgr);
}

RichText DocumentFormats::read(int from, int to) const
{
    RichText content;
    const int length = m_document->characterCount() - 1;
    from = qBound(0, from, length);
    to = qBound(from, to, length);
    FormatCache formats;
    QTextBlock block = m_document->findBlock(from);
    // Positions are counted along the walk: asking a block or fragment for its own is a tree search.
    for (int blockStart = block.position(); block.isValid() && blockStart < to; block = block.next()) {
        content.text
            += QStringView(block.text()).mid(qMax(0, from - blockStart), to - qMax(from, blockStart));
        int pieceStart = blockStart;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int start = qMax(from, pieceStart);
            const int end = qMin(to, pieceStart + fragment.length());
            pieceStart += fragment.length();
            if (start >= end)
                continue;
            appendRun(content.runs, formats.of(fragment), end - start);
        }
        // The line break takes the format of the text before it.
        const int lineBreak = blockStart + block.length() - 1;
        if (block.next().isValid() && lineBreak >= from && lineBreak < to) {
            content.text += u'\n';
            appendRun(content.runs, content.runs.isEmpty() ? FormatRun() : content.runs.last(), 1);
        }
        blockStart += block.length();
    }
    return content;
}

QList<ColorSpan> DocumentFormats::colorChanges(const QList<ColorSpan> &spans) const
{
    // Spans far apart are walked apart, not with all the text between.
    QList<ColorSpan> changes;
    const auto addChange = [&changes](int start, int end, quint32 color) {
        if (!changes.isEmpty() && changes.last().color == color
            && changes.last().start + changes.last().length == start)
            changes.last().length += end - start;
        else
            changes.append({ start, end - start, color });
    };
    for (qsizetype groupStart = 0; groupStart < spans.size();) {
        qsizetype groupEnd = groupStart + 1;
        while (groupEnd < spans.size()
               && spans[groupEnd].start - (spans[groupEnd - 1].start + spans[groupEnd - 1].length)
                   < WalkedGap)
            ++groupEnd;
        qsizetype first = groupStart;
        forEachFragment(
            m_document, spans[groupStart].start, spans[groupEnd - 1].start + spans[groupEnd - 1].length,
            [&](int pieceStart, int pieceEnd, const FormatRun &format) {
                while (first < groupEnd && spans[first].start + spans[first].length <= pieceStart)
                    ++first;
                for (qsizetype k = first; k < groupEnd && spans[k].start < pieceEnd; ++k) {
                    if (format.color != spans[k].color)
                        addChange(qMax(spans[k].start, pieceStart),
                                  qMin(spans[k].start + spans[k].length, pieceEnd), spans[k].color);
                }
            });
        groupStart = groupEnd;
    }
    return changes;
}

void DocumentFormats::recolor(const QList<ColorSpan> &changes)
{
    if (changes.isEmpty())
        return;
    QTextCursor cursor(m_document);
    // Changes near each other are one edit, whose lines are laid out once; changes far apart are
    // edits of their own, so that neither the layout nor the history sees all the text between.
    cursor.beginEditBlock();
    int editEnd = changes.first().start;
    for (const ColorSpan &change : changes) {
        if (change.start - editEnd >= GroupedGap) {
            cursor.endEditBlock();
            cursor.beginEditBlock();
        }
        QTextCharFormat format;
        format.setForeground(colorFromBgr(change.color));
        cursor.setPosition(change.start);
        cursor.setPosition(change.start + change.length, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(format);
        editEnd = change.start + change.length;
    }
    cursor.endEditBlock();
}

QList<ColoringWindow> DocumentFormats::fontDifferences(int from, int to, const QString &name,
                                                       qint16 size) const
{
    QList<ColoringWindow> differing;
    forEachFragment(m_document, from, to, [&](int start, int end, const FormatRun &run) {
        if (run.fontName == name && (size <= 0 || run.fontSize == size))
            return;
        start = qMax(start, from);
        end = qMin(end, to);
        if (!differing.isEmpty() && differing.last().end == start)
            differing.last().end = end;
        else
            differing.append({ start, end });
    });
    return differing;
}

void DocumentFormats::setFont(const QList<ColoringWindow> &stretches, const QString &name, qint16 size)
{
    if (stretches.isEmpty())
        return;
    QTextCharFormat format;
    format.setFontFamilies({ name });
    if (size > 0)
        format.setFontPointSize(size);
    QTextCursor cursor(m_document);
    cursor.beginEditBlock();
    for (const ColoringWindow &stretch : stretches) {
        cursor.setPosition(stretch.begin);
        cursor.setPosition(stretch.end, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(format);
    }
    cursor.endEditBlock();
}

void DocumentFormats::applyRuns(int from, const QList<FormatRun> &runs)
{
    QTextCursor cursor(m_document);
    const int length = m_document->characterCount() - 1;
    int position = from;
    for (const FormatRun &run : runs) {
        cursor.setPosition(position);
        position = qMin(position + run.length, length);
        cursor.setPosition(position, QTextCursor::KeepAnchor);
        cursor.setCharFormat(formatOf(run));
    }
}
