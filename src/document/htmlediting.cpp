/*
 * Turns keys, caret moves and text changes of one editor into help with HTML. handleKey() sees a
 * key first: it either makes the whole edit itself or notes the character in m_typed, from which
 * onChanged() decides about the completion list once the text has changed. Text changes also go to
 * m_tree, which a timer reads on in slices and which the marks, the closing of tags and the
 * completion all ask. Edits made here set m_inserting, so that onChanged() does not take them for
 * typing. With every choice off, follow() drops the tree and stops the timer.
 */
#include "htmlediting.h"

#include "document.h"
#include "htmlvocabulary.h"
#include "preferences.h"
#include "richtextbox.h"
#include "tagcompletion.h"
#include "textsource.h"

#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

namespace {

// Tokens a caret move may read past what is known; beyond, the idle reading finds the partner.
constexpr int StepsOnCaretMove = 400;
// Tokens read at a time while the program is idle: well under a millisecond, so that a key typed
// meanwhile waits no longer.
constexpr int StepsWhileIdle = 1000;
// How long typing must pause before the idle reading goes on, in milliseconds.
constexpr int ReadingPause = 40;
// A renamed tag and its partner are replaced together, with what lies between, in one edit: so far
// apart at most.
constexpr int LongestLinkedRename = 256 * 1024;
// A start tag longer than this gets no end tag from its ">".
constexpr int LongestTypedTag = 4000;

QTextCharFormat markFormat(bool fault)
{
    QTextCharFormat format;
    if (fault) {
        format.setBackground(QColor(255, 200, 200));
        format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        format.setUnderlineColor(Qt::red);
    } else {
        format.setBackground(QColor(220, 228, 240));
    }
    return format;
}

// Characters that start something to complete.
bool opensCompletion(CompletionContext::Kind kind, const QString &typed)
{
    using K = CompletionContext::Kind;
    // A character counts only in its own context: a space opens a list where an attribute name can
    // stand, and returns false under any other kind.
    switch (kind) {
    case K::ElementName:
        return typed == u"<";
    case K::EndTagName:
        return typed == u"/";
    case K::AttributeName:
        return typed == u" ";
    case K::AttributeValue:
        return typed == u"\"" || typed == u"'" || typed == u"=";
    case K::CharacterReference:
        return typed == u"&";
    case K::None:
        break;
    }
    return false;
}

} // namespace

HtmlEditing::HtmlEditing(RichTextBox &editor, Document &document, Preferences &preferences, QObject *parent)
    : QObject(parent)
    , m_editor(editor)
    , m_document(document)
    , m_preferences(preferences)
    , m_popup(new TagCompletion(&editor))
    , m_prepareTimer(new QTimer(this))
{
    // At zero the timer fires whenever the event loop has nothing else to do, one slice a time, so
    // keys and painting come in between.
    m_prepareTimer->setInterval(0);
    connect(m_prepareTimer, &QTimer::timeout, this, &HtmlEditing::prepareSlice);
    connect(&m_document, &Document::textChanged, this, &HtmlEditing::onTextChanged);
    connect(&m_document, &Document::changed, this, &HtmlEditing::onChanged);
    connect(&m_editor, &RichTextBox::caretMoved, this, [this] {
        refreshMarks();
        // Only a caret moved without typing updates an open list here. After a typed key m_typed
        // is still set, and onChanged() does it.
        if (m_popup->isVisible() && m_typed.isEmpty() && !m_inserting)
            updateCompletion();
    });
    connect(m_popup, &TagCompletion::accepted, this, &HtmlEditing::accept);
    connect(&preferences, &Preferences::changed, this, [this](const QString &key) {
        // section() keeps what stands before the first slash, "A" for a key "A/b", so a change to
        // any key of that group is heard.
        if (!key.startsWith(EditingPreferences::key(EditingChoice::CloseTags).section(u'/', 0, 0)))
            return;
        // The choices come first, as on() and follow() answer from m_on. refreshMarks() comes last
        // and takes the marks down if they were switched off.
        readChoices();
        if (!on(EditingChoice::Completion))
            m_popup->hide();
        follow();
        refreshMarks();
    });
    // The window may take the editor down before or after this: the filter checks that this still is.
    m_editor.setKeyFilter(
        [self = QPointer<HtmlEditing>(this)](QKeyEvent *event) { return self && self->handleKey(event); });
    readChoices();
    follow();
}

void HtmlEditing::readChoices()
{
    m_on.clear();
    for (const EditingChoice choice : EditingPreferences::All) {
        if (m_preferences.isOn(choice))
            m_on.insert(choice);
    }
}

bool HtmlEditing::anyOn() const
{
    return !m_on.isEmpty();
}

void HtmlEditing::follow()
{
    if (!anyOn()) {
        // Nothing asks: the tree is not kept, and is read afresh when a feature is switched on.
        m_following = false;
        m_tree.clear();
        m_prepareTimer->stop();
        return;
    }
    // The tree is already kept up to date; starting over would throw away what has been read.
    if (m_following)
        return;
    m_following = true;
    m_tree.clear();
    // The emptied tree is told that the whole text was just added, (0, 0, 500) for 500 characters,
    // which leaves all of it to be read.
    m_tree.textChanged(0, 0, m_editor.textLength());
    m_prepareTimer->start();
}

void HtmlEditing::onTextChanged(int position, int removed, int added)
{
    if (!m_following)
        return;
    m_tree.textChanged(position, removed, added);
    // The marks shown move with the text: the same tags need no new marks.
    const auto shift = [&](int &at, bool end) {
        // With 2 characters removed at 10 and 5 added, 20 becomes 23, 12 becomes 15, and 11,
        // inside the removed part, falls back to 10. When 3 are only inserted at 10, a start at 10
        // stays but an end at 10 becomes 13, so a range grows at both edges. refreshMarks()
        // compares against these positions.
        if (at > position + removed || (at == position + removed && (end || removed > 0)))
            at += added - removed;
        else if (at > position)
            at = position;
    };
    shift(m_shown.tagFrom, false);
    shift(m_shown.tagTo, true);
    shift(m_shown.partnerFrom, false);
    shift(m_shown.partnerTo, true);
    // While one types, the reading waits for a pause: a read near the caret needs none of it.
    m_prepareTimer->start(ReadingPause);
}

void HtmlEditing::prepareSlice()
{
    const TagMatch::Kind before = m_shown.kind;
    m_prepareTimer->setInterval(0);
    if (m_tree.prepare(*m_editor.textSource(), StepsWhileIdle)) {
        m_prepareTimer->stop();
        // Only a match left Pending was waiting for the rest of the text; the other kinds are
        // already decided.
        if (before == TagMatch::Kind::Pending)
            refreshMarks();
    }
}

void HtmlEditing::prepareAll()
{
    if (!m_following)
        return;
    // Blocks until the tree is read to its end, so the timer has nothing left to do.
    while (!m_tree.prepare(*m_editor.textSource(), StepsWhileIdle)) { }
    m_prepareTimer->stop();
    refreshMarks();
}

void HtmlEditing::refreshMarks()
{
    TagMatch match;
    // A selection, or the feature switched off, leaves the match at its default, and the
    // comparison below then replaces whatever was shown.
    if (m_following && on(EditingChoice::MatchingTags) && m_editor.SelLength() == 0)
        match = TagMatcher::matchAt(m_tree, *m_editor.textSource(), m_editor.SelStart(), StepsOnCaretMove);
    // A running timer is left alone: starting it again would put the next slice off with every
    // caret move.
    if (match.kind == TagMatch::Kind::Pending && !m_prepareTimer->isActive())
        m_prepareTimer->start();
    if (match.kind == m_shown.kind && match.tagFrom == m_shown.tagFrom && match.tagTo == m_shown.tagTo
        && match.partnerFrom == m_shown.partnerFrom && match.partnerTo == m_shown.partnerTo)
        return;
    // Pending is remembered too, although it draws nothing: prepareSlice() looks for it when the
    // reading ends.
    m_shown = match;
    QList<TextMark> marks;
    using K = TagMatch::Kind;
    switch (match.kind) {
    case K::Matched:
        marks.append({ match.tagFrom, match.tagTo, markFormat(false), tr("Matching tag") });
        marks.append({ match.partnerFrom, match.partnerTo, markFormat(false), tr("Matching tag") });
        break;
    case K::Implied:
        marks.append({ match.tagFrom, match.tagTo, markFormat(false), tr("Its end tag is implied") });
        break;
    case K::Void:
        marks.append({ match.tagFrom, match.tagTo, markFormat(false), tr("An element without an end tag") });
        break;
    case K::Unclosed:
        marks.append({ match.tagFrom, match.tagTo, markFormat(true), tr("This element is never closed") });
        break;
    case K::Stray:
        marks.append(
            { match.tagFrom, match.tagTo, markFormat(true), tr("No open element has this end tag") });
        break;
    case K::None:
    case K::Pending:
        break;
    }
    m_editor.setMarks(MarkLayer::MatchingTags, marks);
}

void HtmlEditing::goToMatchingTag()
{
    const int caret = m_editor.SelStart();
    const std::unique_ptr<TextSource> text = m_editor.textSource();
    // No step limit is passed here, unlike in refreshMarks().
    const TagMatch match = TagMatcher::matchAt(m_tree, *text, caret);
    if (match.kind == TagMatch::Kind::Matched) {
        m_editor.setSelStart(match.partnerFrom);
        return;
    }
    // On a tag without a partner to go to, the caret stays where it is.
    if (match.kind != TagMatch::Kind::None)
        return;
    // Between tags: to the start tag of the element the caret is in.
    const ElementTree::Place place = m_tree.placeAt(*text, caret);
    // The last open element is the innermost. Outside all elements the list is empty and the caret
    // stays.
    if (!place.state.open.isEmpty())
        m_editor.setSelStart(place.state.open.last().open);
}

void HtmlEditing::selectElement()
{
    const int from = m_editor.SelStart();
    const int to = from + m_editor.SelLength();
    const auto range = TagMatcher::elementAround(m_tree, *m_editor.textSource(), from, to);
    if (!range)
        return;
    // The selection set here is what the next call starts from, which is how repeating the command
    // climbs to the parent.
    m_editor.setSelStart(range->first);
    m_editor.setSelLength(range->second - range->first);
}

bool HtmlEditing::handleKey(QKeyEvent *event)
{
    // A key that changes nothing must not leave its character behind for a later change, such as
    // an undo.
    m_typed.clear();
    // The list goes first, so that a key it uses neither edits the text nor closes a tag.
    if (on(EditingChoice::Completion) && m_popup->handleKey(event))
        return true;
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = event->text();
    if (on(EditingChoice::LinkedRename) && renameLinked(event))
        return true;
    // The closing methods return true only after making the edit; otherwise the key goes on to be
    // typed as usual and is noted below.
    if (text == u"/" && on(EditingChoice::CloseTags) && closeOnSlash())
        return true;
    if (text == u">" && on(EditingChoice::CloseOnStartTag) && closeOnGreaterThan())
        return true;
    if (text.size() == 1 && text[0].isPrint())
        m_typed = text;
    else if (event->key() == Qt::Key_Backspace && m_popup->isVisible())
        m_typed = text.isEmpty() ? QStringLiteral("\b") : text;
    return false;
}

bool HtmlEditing::renameLinked(const QKeyEvent *event)
{
    const bool backspace = event->key() == Qt::Key_Backspace;
    const bool erase = backspace || event->key() == Qt::Key_Delete;
    const QString inserted = erase ? QString() : event->text();
    if (m_editor.SelLength() != 0 || (!erase && (inserted.isEmpty() || !inserted[0].isPrint())))
        return false;
    const int caret = m_editor.SelStart();
    const std::unique_ptr<TextSource> text = m_editor.textSource();
    // As far as the marks read: a partner further into text not read yet is not renamed.
    const TagMatch match = TagMatcher::matchAt(m_tree, *text, caret, StepsOnCaretMove);
    const std::optional<LinkedRename> edit
        = TagMatcher::linkedRename(match, *text, caret, inserted, backspace, LongestLinkedRename);
    if (!edit)
        return false;
    // One replacement covers both names: typing "l" after the "u" of "<u>x</u>" gives
    // "<ul>x</ul>". As onChanged() returns early meanwhile, the marks are refreshed by hand
    // afterwards.
    m_inserting = true;
    m_editor.setSelStart(edit->from);
    m_editor.setSelLength(edit->to - edit->from);
    m_document.replaceSelection([&] { m_editor.setSelText(edit->text); });
    m_editor.setSelStart(edit->caret);
    m_inserting = false;
    refreshMarks();
    return true;
}

bool HtmlEditing::closeOnSlash()
{
    const int caret = m_editor.SelStart();
    if (m_editor.SelLength() != 0 || caret == 0)
        return false;
    const std::unique_ptr<TextSource> text = m_editor.textSource();
    if (text->at(caret - 1) != u'<')
        return false;
    // The "/" is not in the text yet. In "<p>a<" the name asked for at the last "<" is "p", and
    // inserting "/p>" completes "<p>a</p>" with the caret behind it.
    const QString name = TagMatcher::closingNameAt(m_tree, *text, caret - 1);
    if (name.isEmpty())
        return false;
    const QString end = u'/' + name + u'>';
    insertAtCaret(end, int(end.size()));
    return true;
}

bool HtmlEditing::closeOnGreaterThan()
{
    const int caret = m_editor.SelStart();
    if (m_editor.SelLength() != 0)
        return false;
    const std::unique_ptr<TextSource> text = m_editor.textSource();
    const ElementTree::Place place = m_tree.placeAt(*text, caret);
    if (place.around.kind != MarkupToken::Kind::StartTag || caret - place.around.from > LongestTypedTag)
        return false;
    // The ">" must end the start tag there: not inside a quoted value, not after "/".
    QString tag;
    for (int i = place.around.from; i < caret; ++i)
        tag.append(text->at(i));
    tag.append(u'>');
    // The tag is scanned as it would read with the ">" in place. After "<a title=\"x" the ">"
    // falls inside the value and the tag stays incomplete; "<br/" closes itself and "<br" is void,
    // so none of them gets an end tag. "<div" becomes "<div></div>" with the caret between the
    // tags.
    const MarkupToken typed = MarkupScanner::next(StringTextSource(tag), 0);
    if (!typed.complete || typed.to != tag.size() || typed.selfClosing || TreeRules::isVoid(typed.name))
        return false;
    insertAtCaret(QStringLiteral("></") + typed.name + u'>', 1);
    return true;
}

void HtmlEditing::insertAtCaret(const QString &text, int caretInText)
{
    // Taken before the edit, which moves the caret. Callers have made sure that nothing is
    // selected.
    const int start = m_editor.SelStart();
    m_inserting = true;
    m_document.replaceSelection([&] { m_editor.setSelText(text); });
    m_editor.setSelStart(start + caretInText);
    m_inserting = false;
}

void HtmlEditing::onChanged()
{
    if (m_inserting)
        return;
    const bool typed = !m_typed.isEmpty();
    // Most keys neither open a list nor narrow one: they cost no look at the text.
    static const QString opening = QStringLiteral("</ \"'=&");
    // This string must hold every character opensCompletion() accepts: one missing here would
    // never open a list.
    if (typed && on(EditingChoice::Completion) && (m_popup->isVisible() || opening.contains(m_typed))) {
        const CompletionContext context
            = CompletionContext::at(m_tree, *m_editor.textSource(), m_editor.SelStart());
        if (m_popup->isVisible() || opensCompletion(context.kind, m_typed))
            updateCompletion();
    } else {
        // A change that no key announced, or a key that cannot open a list, ends here and closes
        // any list.
        m_popup->hide();
    }
    m_typed.clear();
    refreshMarks();
}

void HtmlEditing::updateCompletion()
{
    // Kept for accept(), which replaces the text from m_context.from to the caret.
    m_context = CompletionContext::at(m_tree, *m_editor.textSource(), m_editor.SelStart());
    const QStringList names = m_context.candidates(HtmlVocabulary::standard());
    // A single candidate already typed in full has nothing to add.
    if (names.isEmpty() || (names.size() == 1 && names.first() == m_context.typed)) {
        m_popup->hide();
        return;
    }
    m_popup->offer(
        names, m_editor.mapFromGlobal(m_editor.caretGlobalPosition()), m_context.typed.size() >= 2);
}

void HtmlEditing::accept(const QString &name)
{
    m_popup->hide();
    int caretInText = 0;
    const QString text = m_context.insertion(name, &caretInText);
    // Read before the selection moves it. With m_context.from at 5 and the caret at 7, the two
    // characters typed so far are replaced by the insertion.
    const int caret = m_editor.SelStart();
    m_inserting = true;
    m_editor.setSelStart(m_context.from);
    m_editor.setSelLength(caret - m_context.from);
    m_document.replaceSelection([&] { m_editor.setSelText(text); });
    m_editor.setSelStart(m_context.from + caretInText);
    m_inserting = false;
    refreshMarks();
    // A new attribute's value may be one the standard enumerates.
    if (m_context.kind == CompletionContext::Kind::AttributeName)
        updateCompletion();
}
