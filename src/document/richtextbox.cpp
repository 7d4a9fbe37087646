#include "richtextbox.h"

#include "coloronlylayout.h"
#include "documenttextsource.h"
#include "filesystemobject.h"
#include "sourceedit.h"

#include <QFontDatabase>
#include <QHash>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

// Spans closer than this are compared in one walk over the fragments between them.
constexpr int WalkedGap = 256;
// Colour changes closer than this are made as one edit.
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

RichTextBox::RichTextBox(QWidget *parent)
    : QWidget(parent)
    , m_edit(new SourceEdit(this))
{
    auto *document = new QTextDocument(m_edit);
    // The window keeps its own history; the document's would record every edit and format change again.
    document->setUndoRedoEnabled(false);
    m_layout = new ColorOnlyLayout(document);
    document->setDocumentLayout(m_layout);
    m_edit->setDocument(document);
    // Page source is black on white, as the colours of tags and comments assume, whatever the desktop theme.
    QPalette palette = m_edit->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    m_edit->setPalette(palette);

    setObjectName(QStringLiteral("RichTextBox"));
    m_edit->setAccessibleName(tr("Page source"));
    m_edit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_edit);
    setFocusProxy(m_edit);

    connect(document, &QTextDocument::contentsChanged, this, &RichTextBox::onContentsChanged);
    connect(document, &QTextDocument::contentsChange, this, [this](int position, int removed, int added) {
        if (!m_quiet)
            m_changePending = true;
        emit rangeChanged(position, removed, added, !m_formatOnly);
    });
    connect(m_edit, &SourceEdit::keyPressed, this, &RichTextBox::KeyDown);
    connect(m_edit, &SourceEdit::clipboardKeyPressed, this, &RichTextBox::ClipboardKey);
    connect(m_edit, &SourceEdit::keyReleased, this, &RichTextBox::KeyUp);
    connect(m_edit, &SourceEdit::mousePressed, this, &RichTextBox::MouseDown);
    connect(m_edit, &SourceEdit::mouseReleased, this, &RichTextBox::MouseUp);
    connect(m_edit, &SourceEdit::focusGained, this, &RichTextBox::GotFocus);
    connect(m_edit, &SourceEdit::focusLost, this, &RichTextBox::LostFocus);
}

RichTextBox::~RichTextBox()
{
    // The editor outlives this object by a moment and still reports focus and content as it goes.
    m_edit->disconnect(this);
    document()->disconnect(this);
}

QTextDocument *RichTextBox::document() const
{
    return m_edit->document();
}

int RichTextBox::textLength() const
{
    return document()->characterCount() - 1;
}

void RichTextBox::onContentsChanged()
{
    // The document also reports the end of every edit block, changed or not.
    if (m_changePending && !m_quiet) {
        m_changePending = false;
        emit Change();
    }
}

QString RichTextBox::Text() const
{
    // The raw text keeps no-break spaces, which the plain-text export would turn into spaces.
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

void RichTextBox::setText(const QString &text)
{
    replaceContent({ text, {} });
}

QString RichTextBox::TextRTF() const
{
    return serializeRichText(richTextRange(0, textLength()));
}

void RichTextBox::setTextRTF(const QString &rtf)
{
    replaceContent(parseRichText(rtf));
}

RichText RichTextBox::richTextRange(int from, int to) const
{
    RichText content;
    from = qBound(0, from, textLength());
    to = qBound(from, to, textLength());
    FormatCache formats;
    QTextBlock block = document()->findBlock(from);
    // Positions are counted along the walk: asking a block or fragment for its own is a tree search.
    for (int blockStart = block.position(); block.isValid() && blockStart < to; block = block.next()) {
        content.text += QStringView(block.text()).mid(qMax(0, from - blockStart), to - qMax(from, blockStart));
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

void RichTextBox::applyRuns(int from, const QList<FormatRun> &runs)
{
    QTextCursor cursor(document());
    int position = from;
    for (const FormatRun &run : runs) {
        cursor.setPosition(position);
        position = qMin(position + run.length, textLength());
        cursor.setPosition(position, QTextCursor::KeepAnchor);
        cursor.setCharFormat(formatOf(run));
    }
}

void RichTextBox::replaceContent(const RichText &content)
{
    {
        QScopedValueRollback quiet(m_quiet, true);
        m_edit->setPlainText(content.text);
        QScopedValueRollback formatOnly(m_formatOnly, true);
        applyRuns(0, content.runs);
    }
    emit Change();
}

void RichTextBox::replaceRange(int from, int to, const RichText &content)
{
    QScopedValueRollback quiet(m_quiet, true);
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    cursor.setPosition(qBound(0, from, textLength()));
    cursor.setPosition(qBound(0, to, textLength()), QTextCursor::KeepAnchor);
    cursor.insertText(content.text);
    applyRuns(from, content.runs);
    cursor.endEditBlock();
}

std::unique_ptr<TextSource> RichTextBox::textSource() const
{
    return std::make_unique<DocumentTextSource>(document());
}

void RichTextBox::applyColorSpans(const QList<ColorSpan> &spans)
{
    // First find the stretches whose colour differs, walking the fragments under each group of
    // neighbouring spans (both come in order), then recolour them: changing formats while walking
    // would move the fragments. Spans far apart are walked apart, not with all the text between.
    QList<ColorSpan> changes;
    const auto addChange = [&changes](int start, int end, quint32 color) {
        if (!changes.isEmpty() && changes.last().color == color && changes.last().start + changes.last().length == start)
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
            document(), spans[groupStart].start, spans[groupEnd - 1].start + spans[groupEnd - 1].length,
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
    if (changes.isEmpty())
        return;

    QScopedValueRollback quiet(m_quiet, true);
    QScopedValueRollback formatOnly(m_formatOnly, true);
    m_layout->setColorOnly(true);
    QTextCursor cursor(document());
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
    m_layout->setColorOnly(false);
}

int RichTextBox::SelStart() const
{
    return m_edit->textCursor().selectionStart();
}

void RichTextBox::setSelStart(int start)
{
    QTextCursor cursor = m_edit->textCursor();
    cursor.setPosition(qBound(0, start, textLength()));
    m_edit->setTextCursor(cursor);
}

int RichTextBox::SelLength() const
{
    const QTextCursor cursor = m_edit->textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

void RichTextBox::setSelLength(int length)
{
    QTextCursor cursor = m_edit->textCursor();
    const int start = cursor.selectionStart();
    cursor.setPosition(start);
    cursor.setPosition(qBound(start, start + qMax(0, length), textLength()), QTextCursor::KeepAnchor);
    m_edit->setTextCursor(cursor);
}

QString RichTextBox::SelText() const
{
    QString text = m_edit->textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

void RichTextBox::setSelText(const QString &text)
{
    QTextCursor cursor = m_edit->textCursor();
    cursor.insertText(text);
    m_edit->setTextCursor(cursor);
}

void RichTextBox::mergeSelectionFormat(const QTextCharFormat &format)
{
    QScopedValueRollback quiet(m_quiet, true);
    QScopedValueRollback formatOnly(m_formatOnly, true);
    m_edit->mergeCurrentCharFormat(format);
}

void RichTextBox::setSelColor(quint32 color)
{
    QTextCharFormat format;
    format.setForeground(colorFromBgr(color));
    mergeSelectionFormat(format);
}

void RichTextBox::setSelFontName(const QString &name)
{
    QTextCharFormat format;
    format.setFontFamilies({ name });
    mergeSelectionFormat(format);
}

void RichTextBox::setSelFontSize(qint16 size)
{
    if (size <= 0)
        return;
    QTextCharFormat format;
    format.setFontPointSize(size);
    mergeSelectionFormat(format);
}

void RichTextBox::setSelFont(const QString &name, qint16 size)
{
    QTextCharFormat format;
    format.setFontFamilies({ name });
    if (size > 0)
        format.setFontPointSize(size);
    const QTextCursor selection = m_edit->textCursor();
    if (!selection.hasSelection()) {
        // Every key release asks for the font of the text typed next, which mostly has it already.
        const QTextCharFormat next = m_edit->currentCharFormat();
        if (next.fontFamilies().toStringList() != QStringList { name }
            || (size > 0 && next.fontPointSize() != size))
            mergeSelectionFormat(format);
        return;
    }
    // Only where the font differs: a selection already in it, such as all of a page after Select All,
    // costs one walk instead of a new format for every character and a layout of the whole text.
    QList<std::pair<int, int>> differing;
    forEachFragment(document(), selection.selectionStart(), selection.selectionEnd(),
                    [&](int start, int end, const FormatRun &run) {
                        if (run.fontName == name && (size <= 0 || run.fontSize == size))
                            return;
                        start = qMax(start, selection.selectionStart());
                        end = qMin(end, selection.selectionEnd());
                        if (!differing.isEmpty() && differing.last().second == start)
                            differing.last().second = end;
                        else
                            differing.append({ start, end });
                    });
    if (differing.isEmpty())
        return;
    QScopedValueRollback quiet(m_quiet, true);
    QScopedValueRollback formatOnly(m_formatOnly, true);
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    for (const auto &[start, end] : differing) {
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(format);
    }
    cursor.endEditBlock();
}

int RichTextBox::Find(const QString &text, int start, int end, int options)
{
    if (text.isEmpty())
        return -1;
    const Qt::CaseSensitivity sensitivity = (options & MatchCase) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const int limit = end < 0 ? textLength() : qMin(end, textLength());
    const int from = qBound(0, start, textLength());
    int position = -1;
    if (text.contains(u'\n')) {
        // The document searches line by line; a search across lines needs the whole text.
        position = int(Text().indexOf(text, from, sensitivity));
    } else {
        const QTextDocument::FindFlags flags
            = sensitivity == Qt::CaseSensitive ? QTextDocument::FindCaseSensitively : QTextDocument::FindFlags();
        const QTextCursor match = document()->find(text, from, flags);
        position = match.isNull() ? -1 : match.selectionStart();
    }
    if (position < 0 || position + text.size() > limit)
        return -1;
    QTextCursor cursor = m_edit->textCursor();
    cursor.setPosition(position);
    cursor.setPosition(position + int(text.size()), QTextCursor::KeepAnchor);
    m_edit->setTextCursor(cursor);
    return position;
}

bool RichTextBox::SaveFile(const FileSystemObject &fileSystem, const QString &path) const
{
    auto stream = fileSystem.CreateTextFile(path);
    return stream && stream->Write(TextRTF()) && stream->Close();
}

void RichTextBox::SetFocus()
{
    m_edit->setFocus();
}

QPoint RichTextBox::caretGlobalPosition() const
{
    return m_edit->viewport()->mapToGlobal(m_edit->cursorRect().bottomLeft());
}
