/*
 * Keeps one flag in step with the preferences, the action's check mark and the editors. The
 * constructor reads it and listens for documents being added; toggle flips it, stores it and
 * passes it to the editors already there.
 */
#include "linenumberscommand.h"

#include "document.h"
#include "documentregistry.h"
#include "frameinterface.h"
#include "frmmain.h"
#include "preferences.h"
#include "richtextbox.h"

#include <QAction>

namespace {

const QString LineNumbersKey = QStringLiteral("Editing/lineNumbers");

// Null when the document's parent is no document window; both callers then skip it.
RichTextBox *editorOf(const Document *document)
{
    const auto *window = qobject_cast<frmMain *>(document->parent());
    return window ? window->editor() : nullptr;
}

} // namespace

LineNumbersCommand::LineNumbersCommand(FrameInterface &frame, Preferences &preferences, QObject *parent)
    : QObject(parent)
    , m_frame(frame)
    , m_preferences(preferences)
    , m_action(frame.commandAction(FrameCommand::LineNumbers))
    , m_on(preferences.value(LineNumbersKey, false).toBool())
{
    m_action->setCheckable(true);
    m_action->setChecked(m_on);
    // Reads m_on when a document is added, so a window opened after a toggle gets the setting as
    // it is then.
    connect(&frame.documents(), &DocumentRegistry::added, this, [this](Document *document) {
        if (RichTextBox *editor = editorOf(document))
            editor->setLineNumbersShown(m_on);
    });
}

void LineNumbersCommand::toggle()
{
    m_on = !m_on;
    m_preferences.setValue(LineNumbersKey, m_on);
    // Whatever the click made of the check mark, it shows the setting as it now is.
    m_action->setChecked(m_on);
    applyToAll();
}

void LineNumbersCommand::applyToAll()
{
    for (const Document *document : m_frame.documents().documents()) {
        if (RichTextBox *editor = editorOf(document))
            editor->setLineNumbersShown(m_on);
    }
}
