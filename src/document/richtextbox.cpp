#include "richtextbox.h"

#include "coloronlylayout.h"
#include "deferredformats.h"
#include "documentformats.h"
#include "documenttextsource.h"
#include "editoraccessible.h"
#include "filesystemobject.h"
#include "linenumbergutter.h"
#include "longlines.h"
#include "sourceedit.h"

#include <QFontDatabase>
#include <QHelpEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolTip>
#include <QVBoxLayout>

RichTextBox::RichTextBox(QWidget *parent)
    : QWidget(parent)
    , m_edit(new SourceEdit(this))
    , m_longLines(std::make_unique<LongLines>(m_edit, m_breaks))
    , m_marks(std::make_unique<EditorMarks>(m_edit, m_breaks))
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
    EditorAccessible::install(m_edit);
    m_edit->setAccessibleName(tr("Page source"));
    m_edit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_edit);
    setFocusProxy(m_edit);

    m_deferred = std::make_unique<DeferredFormats>(
        m_edit, m_layout, m_breaks, [this](const QList<ColorSpan> &changes) { recolor(changes); });
    connect(m_deferred.get(), &DeferredFormats::deferred, this,
        [this](int from, int to) { emit rangeChanged(from, to - from, to - from, false); });
    connect(document, &QTextDocument::contentsChanged, this, &RichTextBox::onContentsChanged);
    connect(document, &QTextDocument::contentsChange, this, &RichTextBox::onContentsChange);
    m_edit->setKeyHandler([this](QKeyEvent *event) {
        return (m_keyFilter && m_keyFilter(event)) || m_longLines->handleKey(event);
    });
    m_edit->setSelectionText([this] { return SelText(); });
    connect(m_edit, &SourceEdit::keyPressed, this, &RichTextBox::KeyDown);
    connect(m_edit, &SourceEdit::clipboardKeyPressed, this, &RichTextBox::ClipboardKey);
    connect(m_edit, &SourceEdit::keyReleased, this, &RichTextBox::KeyUp);
    connect(m_edit, &SourceEdit::mousePressed, this, &RichTextBox::MouseDown);
    connect(m_edit, &SourceEdit::mouseReleased, this, &RichTextBox::MouseUp);
    connect(m_edit, &SourceEdit::focusGained, this, &RichTextBox::GotFocus);
    connect(m_edit, &SourceEdit::focusLost, this, &RichTextBox::LostFocus);
    connect(m_edit, &QPlainTextEdit::cursorPositionChanged, this, &RichTextBox::caretMoved);

    m_edit->viewport()->installEventFilter(this);
}

RichTextBox::~RichTextBox()
{
    // The editor outlives this object by a moment and still reports focus and content as it goes.
    m_edit->disconnect(this);
    m_edit->viewport()->removeEventFilter(this);
    document()->disconnect(this);
}

QTextDocument *RichTextBox::document() const
{
    return m_edit->document();
}

int RichTextBox::textLength() const
{
    return document()->characterCount() - 1 - m_breaks.count();
}

DocumentFormats RichTextBox::formats() const
{
    return DocumentFormats(document(), m_breaks);
}

void RichTextBox::setLongestLine(int longest)
{
    m_deferred->flushPending(textLength());
    m_longLines->setLongest(longest);
    QScopedValueRollback placing(m_placingBreaks, true);
    m_longLines->placeBreaks(0, document()->characterCount());
}

void RichTextBox::onContentsChange(int position, int removed, int added)
{
    if (m_placingBreaks) {
        // The control's own breaks of long lines: no change of the text.
        m_breaks.documentChanged(position, removed, added);
        return;
    }
    // A whole new text is reported once it is in place.
    if (m_replacingAll)
        return;
    // Pending formats reaching the document were reported when they were given, and change no text.
    const bool applyingPending = m_deferred->applying();
    if (!m_quiet && !applyingPending)
        m_changePending = true;
    if (m_formatOnly || applyingPending) {
        const int realPosition = m_breaks.toReal(position);
        const int realLength = m_breaks.toReal(position + added) - realPosition;
        if (!applyingPending)
            emit rangeChanged(realPosition, realLength, realLength, false);
        return;
    }
    // Text changed. The document names a stretch that holds every change, and maybe more: the breaks
    // in it are those its lines mark.
    const int realPosition = m_breaks.toReal(position);
    const int gone = m_breaks.documentChanged(position, removed, added);
    const QList<int> kept = m_longLines->markedBreaks(position, position + added);
    for (const int lineBreak : kept)
        m_breaks.inserted(lineBreak);
    m_editedFrom = m_editedFrom < 0 ? position : qMin(m_editedFrom, position);
    m_editedTo = qMax(m_editedTo, position + added);
    m_deferred->edited(realPosition, removed - gone, added - int(kept.size()));
    emit rangeChanged(realPosition, removed - gone, added - int(kept.size()), true);
}

void RichTextBox::onContentsChanged()
{
    if (m_placingBreaks || m_replacingAll)
        return;
    if (m_editedFrom >= 0) {
        const int from = m_editedFrom, to = m_editedTo;
        m_editedFrom = m_editedTo = -1;
        QScopedValueRollback placing(m_placingBreaks, true);
        m_longLines->placeBreaks(from, to);
    }
    // The document also reports the end of every edit block, changed or not.
    if (m_changePending && !m_quiet && !m_deferred->applying()) {
        m_changePending = false;
        emit Change();
    }
}

QString RichTextBox::Text() const
{
    if (const PendingFormats *given = m_deferred->content())
        return given->text();
    // The raw text keeps no-break spaces, which the plain-text export would turn into spaces.
    QString text = m_breaks.realText(document()->toRawText(), 0);
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

void RichTextBox::setText(const QString &text)
{
    replaceContent({ text, {} });
}

void RichTextBox::setFontOfAll(const QString &name, qint16 size)
{
    setSelStart(0);
    setSelLength(textLength());
    setSelFont(name, size);
    setSelLength(0);
}

void RichTextBox::setBaseFont(const QString &name, qint16 size)
{
    QFont font = m_edit->font();
    font.setFamilies({ name });
    if (size > 0)
        font.setPointSize(size);
    if (font != m_edit->font())
        m_edit->setFont(font);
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
    if (const PendingFormats *given = m_deferred->content())
        return given->range(from, to);
    // Giving the document formats it is due changes nothing the control shows or answers.
    m_deferred->applyPending(from, to);
    return formats().read(from, to);
}

std::optional<RichText> RichTextBox::heldContent() const
{
    // Formats given since would make a run of every coloured stretch.
    const PendingFormats *given = m_deferred->content();
    if (given && !given->hasSteps())
        return given->range(0, textLength());
    return std::nullopt;
}

void RichTextBox::replaceContent(const RichText &content)
{
    // What was pending for the old content is of no use now. The new content is known before the
    // document holds it, so that what it reports during the change reads the string.
    const QString text = m_deferred->start(content);
    QList<int> breaks;
    int longestLineStart = 0;
    const QString held = SoftBreaks::withBreaks(text, m_longLines->longest(), &breaks, &longestLineStart);
    {
        QScopedValueRollback quiet(m_quiet, true);
        m_replacedLength = textLength();
        m_breaks.setBreaks(breaks);
        {
            QScopedValueRollback replacing(m_replacingAll, true);
            m_edit->setPlainText(held);
            m_longLines->markBreaks(breaks);
        }
        // Measured first, the longest line is the one the layout keeps as the widest: a line measured
        // as the widest so far and then shortened would make it measure every line of the page again.
        m_layout->blockBoundingRect(document()->findBlock(longestLineStart));
        emit rangeChanged(0, m_replacedLength, textLength(), true);
        // Should the document have read the text otherwise, it is the one to ask.
        if (text.size() != textLength()) {
            m_breaks.clear();
            m_deferred->start({ Text(), content.runs });
        }
        QScopedValueRollback formatOnly(m_formatOnly, true);
        formats().applyRuns(0, content.runs);
    }
    emit Change();
}

void RichTextBox::replaceRange(int from, int to, const RichText &content)
{
    QScopedValueRollback quiet(m_quiet, true);
    from = qBound(0, from, textLength());
    to = qBound(from, to, textLength());
    editRange(from, to, content);
}

void RichTextBox::editRange(int from, int to, const RichText &content)
{
    m_deferred->applyPendingAround(m_breaks.toDocument(from), m_breaks.toDocumentEnd(to));
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    cursor.setPosition(m_breaks.toDocument(from));
    cursor.setPosition(to > from ? m_breaks.toDocumentEnd(to) : cursor.position(), QTextCursor::KeepAnchor);
    cursor.insertText(content.text);
    formats().applyRuns(from, content.runs);
    cursor.endEditBlock();
}

std::unique_ptr<TextSource> RichTextBox::textSource() const
{
    if (const PendingFormats *given = m_deferred->content())
        return std::make_unique<StringTextSource>(given->text());
    return std::make_unique<DocumentTextSource>(document(), m_breaks);
}

void RichTextBox::applyColorSpans(const QList<ColorSpan> &spans)
{
    if (spans.isEmpty())
        return;
    if (m_deferred->deferColors(spans))
        return;
    m_deferred->applyPendingUnder(spans);
    m_deferred->formatsChanged();
    recolor(formats().colorChanges(spans));
}

void RichTextBox::recolor(const QList<ColorSpan> &changes)
{
    if (changes.isEmpty())
        return;
    QScopedValueRollback quiet(m_quiet, true);
    QScopedValueRollback formatOnly(m_formatOnly, true);
    m_layout->setColorOnly(true);
    formats().recolor(changes);
    m_layout->setColorOnly(false);
}

bool RichTextBox::eventFilter(QObject *watched, QEvent *event)
{
    // A mark's tip shows over the character it marks.
    if (watched == m_edit->viewport() && event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const QString tip = markToolTipAt(m_breaks.toReal(m_edit->cursorForPosition(help->pos()).position()));
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, m_edit->viewport());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

int RichTextBox::SelStart() const
{
    return m_breaks.toReal(m_edit->textCursor().selectionStart());
}

void RichTextBox::setSelStart(int start)
{
    QTextCursor cursor = m_edit->textCursor();
    cursor.setPosition(m_breaks.toDocument(qBound(0, start, textLength())));
    m_edit->setTextCursor(cursor);
}

int RichTextBox::SelLength() const
{
    const QTextCursor cursor = m_edit->textCursor();
    return m_breaks.toReal(cursor.selectionEnd()) - m_breaks.toReal(cursor.selectionStart());
}

void RichTextBox::setSelLength(int length)
{
    QTextCursor cursor = m_edit->textCursor();
    const int start = cursor.selectionStart();
    cursor.setPosition(start);
    const int realStart = m_breaks.toReal(start);
    const int realEnd = qBound(realStart, realStart + qMax(0, length), textLength());
    if (realEnd > realStart)
        cursor.setPosition(m_breaks.toDocumentEnd(realEnd), QTextCursor::KeepAnchor);
    m_edit->setTextCursor(cursor);
}

QString RichTextBox::SelText() const
{
    const QTextCursor cursor = m_edit->textCursor();
    QString text = m_breaks.realText(cursor.selectedText(), cursor.selectionStart());
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

void RichTextBox::setSelText(const QString &text)
{
    QTextCursor cursor = m_edit->textCursor();
    m_deferred->applyPendingAround(cursor.selectionStart(), cursor.selectionEnd());
    cursor.insertText(text);
    m_edit->setTextCursor(cursor);
}

void RichTextBox::mergeSelectionFormat(const QTextCharFormat &format)
{
    const QTextCursor selection = m_edit->textCursor();
    if (selection.hasSelection())
        m_deferred->applyPending(
            m_breaks.toReal(selection.selectionStart()), m_breaks.toReal(selection.selectionEnd()));
    m_deferred->formatsChanged();
    QScopedValueRollback quiet(m_quiet, true);
    QScopedValueRollback formatOnly(m_formatOnly, true);
    m_edit->mergeCurrentCharFormat(format);
}

QFont RichTextBox::SelFont() const
{
    // The first selected character, or the one before the caret; the text's formats may still wait to be
    // given to the document, so they are read where they are held.
    const int start = SelStart();
    const int from = SelLength() > 0 || start == 0 ? start : start - 1;
    const FormatRun run = richTextRange(from, qMin(from + 1, textLength())).runs.value(0);
    QFont font = m_edit->font();
    if (!run.fontName.isEmpty())
        font.setFamilies({ run.fontName });
    if (run.fontSize > 0)
        font.setPointSize(run.fontSize);
    return font;
}

void RichTextBox::setSelColor(quint32 color)
{
    QTextCharFormat format;
    format.setForeground(DocumentFormats::colorOf(color));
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
    const int from = m_breaks.toReal(selection.selectionStart());
    const int to = m_breaks.toReal(selection.selectionEnd());
    // Text still waiting for its formats takes the font with them: Select All soon after a page opened
    // would otherwise give the whole page its formats at once, and a page just set, all of them.
    const QList<ColoringWindow> formatted = m_deferred->fontWhereLacking(from, to, name, size);
    // Only where the font differs: a selection already in it, such as all of a page after Select All,
    // costs one walk instead of a new format for every character and a layout of the whole text.
    DocumentFormats pieces = formats();
    QList<ColoringWindow> differing;
    for (const ColoringWindow &stretch : formatted)
        differing.append(pieces.fontDifferences(stretch.begin, stretch.end, name, size));
    if (differing.isEmpty())
        return;
    m_deferred->formatsChanged();
    QScopedValueRollback quiet(m_quiet, true);
    QScopedValueRollback formatOnly(m_formatOnly, true);
    pieces.setFont(differing, name, size);
}

int RichTextBox::Find(const QString &text, int start, int end, int options)
{
    if (text.isEmpty())
        return -1;
    const Qt::CaseSensitivity sensitivity = (options & MatchCase) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const int limit = end < 0 ? textLength() : qMin(end, textLength());
    const int from = qBound(0, start, textLength());
    // One search of the whole text, across lines too: a tenth of what the document's own search, which
    // walks every coloured piece of every line, takes on a big page.
    const int position = int(Text().indexOf(text, from, sensitivity));
    if (position < 0 || position + text.size() > limit)
        return -1;
    QTextCursor cursor = m_edit->textCursor();
    cursor.setPosition(m_breaks.toDocument(position));
    cursor.setPosition(m_breaks.toDocumentEnd(position + int(text.size())), QTextCursor::KeepAnchor);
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

void RichTextBox::showCaret()
{
    const QRect caret = m_edit->cursorRect();
    if (!m_edit->viewport()->rect().contains(caret))
        m_edit->centerCursor();
    else
        m_edit->ensureCursorVisible();
}

QPoint RichTextBox::caretGlobalPosition() const
{
    return m_edit->viewport()->mapToGlobal(m_edit->cursorRect().bottomLeft());
}

void RichTextBox::replaceSpan(int from, int to, const RichText &content)
{
    from = qBound(0, from, textLength());
    to = qBound(from, to, textLength());
    // A stretch this long goes in faster as a whole new text, read as a page is, than through a cursor.
    constexpr int LongestCursorEdit = 256 * 1024;
    if (to - from > LongestCursorEdit) {
        const QString text = Text();
        RichText whole { text.left(from) + content.text + text.mid(to), {} };
        // The fonts only: a colour for each tag would cost a format change each, and the colouring pass of
        // the change gives every changed character its colour again.
        for (const QList<FormatRun> &runs :
            { richTextRange(0, from).runs, content.runs, richTextRange(to, textLength()).runs }) {
            for (FormatRun run : runs) {
                run.color = 0;
                if (!whole.runs.isEmpty() && whole.runs.last().sameFormat(run))
                    whole.runs.last().length += run.length;
                else
                    whole.runs.append(std::move(run));
            }
        }
        replaceContent(whole);
        return;
    }
    m_deferred->flushPending(textLength());
    editRange(from, to, content);
}

CaretPlace RichTextBox::caretPlace() const
{
    const QTextCursor cursor = m_edit->textCursor();
    const QTextBlock block = cursor.block();
    const QTextBlock first = m_longLines->lineStart(block);
    const int line = first.blockNumber() - (first.position() - m_breaks.toReal(first.position()));
    // The line's pieces hold its text apart from the breaks between them.
    QString before;
    for (QTextBlock piece = first; piece != block; piece = piece.next())
        before += piece.text();
    before += QStringView(block.text()).left(cursor.positionInBlock());
    return { line + 1, charactersAsSeen(before) + 1 };
}

int RichTextBox::lineCount() const
{
    return document()->blockCount() - m_breaks.count();
}

void RichTextBox::centerCaret()
{
    m_edit->centerCursor();
}

int RichTextBox::firstShownPosition() const
{
    return m_breaks.toReal(m_longLines->lineStart(m_edit->firstShownBlock()).position());
}

void RichTextBox::showFromPosition(int position)
{
    const int documentPosition = m_breaks.toDocument(qBound(0, position, textLength()));
    m_edit->verticalScrollBar()->setValue(document()->findBlock(documentPosition).blockNumber());
}

void RichTextBox::setLineNumbersShown(bool shown)
{
    if (shown == lineNumbersShown())
        return;
    if (shown) {
        m_gutter = new LineNumberGutter(m_edit, m_breaks);
    } else {
        delete m_gutter;
        m_gutter = nullptr;
        m_edit->setGutterWidth(0);
    }
}
