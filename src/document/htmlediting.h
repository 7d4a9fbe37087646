#pragma once

#include "completioncontext.h"
#include "editingpreferences.h"
#include "elementtree.h"
#include "tagmatcher.h"

#include <QObject>
#include <QSet>

class Document;
class Preferences;
class QKeyEvent;
class QTimer;
class RichTextBox;
class TagCompletion;

// What the editor of one document does for HTML: closes the open element on "</", marks the tag at
// the caret and its partner, goes to the partner and selects elements, and offers names as one types.
// The element tree follows the document's changes; a caret move reads only near the caret.
class HtmlEditing final : public QObject {
    Q_OBJECT

public:
    HtmlEditing(RichTextBox &editor, Document &document, Preferences &preferences, QObject *parent = nullptr);

    void goToMatchingTag();
    // The element around the selection, tags included; again, its parent.
    void selectElement();
    // The marks for the caret where it is now.
    void refreshMarks();
    // The tree read to the end of the text, as it is between keys once the program is idle.
    void prepareAll();
    const TagMatch &shownMatch() const { return m_shown; }
    const TagCompletion &completion() const { return *m_popup; }

private:
    bool handleKey(QKeyEvent *event);
    // A key that edits the name of a matched tag renames its partner in the same edit.
    bool renameLinked(const QKeyEvent *event);
    bool closeOnSlash();
    bool closeOnGreaterThan();
    void insertAtCaret(const QString &text, int caretInText);
    void onTextChanged(int position, int removed, int added);
    void onChanged();
    void prepareSlice();
    void updateCompletion();
    void accept(const QString &name);
    bool on(EditingChoice choice) const { return m_on.contains(choice); }
    void readChoices();
    bool anyOn() const;
    // Keeps the tree while any feature is on.
    void follow();

    RichTextBox &m_editor;
    Document &m_document;
    EditingPreferences m_preferences;
    ElementTree m_tree;
    TagCompletion *m_popup;
    QTimer *m_prepareTimer;
    TagMatch m_shown;
    CompletionContext m_context;
    // The character of the key being typed, until the change it makes is handled.
    QString m_typed;
    bool m_inserting = false;
    bool m_following = false;
    // The choices, read again when one changes: reading the preferences file on every key would cost.
    QSet<EditingChoice> m_on;
};
