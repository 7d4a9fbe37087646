/*
 * Searches the active editor for plain text from a modeless dialog that stays open between
 * searches. The editor is asked for anew at each Find Next, so the search follows the user to
 * another window. The first search starts at the top of the text, later ones after the editor's
 * selection. Cancel ends the dialog for good and tells its owner through a signal, while a plain
 * hide keeps its fields.
 */
#include "frmfind.h"

#include "appcontext.h"
#include "fieldlength.h"
#include "prompts.h"
#include "richtextbox.h"
#include "screencentring.h"
#include "twips.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The window flags leave out the close button, so the dialog is left through Cancel or Escape.
frmFind::frmFind(AppContext &context, std::function<RichTextBox *()> activeEditor, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint)
    , m_context(context)
    , m_activeEditor(std::move(activeEditor))
{
    ScreenCentring::keepCentred(this);
    setObjectName(QStringLiteral("frmFind"));
    setWindowTitle(tr("Find"));
    setModal(false);

    Label1 = new QLabel(tr("Find What :"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Text = new QLineEdit(this);
    Text->setObjectName(QStringLiteral("Text"));
    allowAnyLength(Text);
    Label1->setBuddy(Text);
    Check = new QCheckBox(tr("Match Case"), this);
    Check->setObjectName(QStringLiteral("Check"));
    cmdFindNext = new QPushButton(tr("Find Next"), this);
    cmdFindNext->setObjectName(QStringLiteral("cmdFindNext"));
    // Enter in the search text searches.
    cmdFindNext->setDefault(true);
    cmdCancel = new QPushButton(tr("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // Otherwise Cancel would become the default button when focused, and Enter would press it.
    cmdCancel->setAutoDefault(false);

    auto *layout = new QGridLayout(this);
    layout->addWidget(Label1, 0, 0);
    layout->addWidget(Text, 0, 1);
    layout->addWidget(cmdFindNext, 0, 2);
    layout->addWidget(Check, 1, 1);
    layout->addWidget(cmdCancel, 1, 2);
    layout->setColumnStretch(1, 1);
    // The larger of both sizes in each direction, so the contents fit with wide fonts or long
    // translations. At 96 pixels to the inch, 5535 by 1095 twips are 369 by 73 pixels.
    setFixedSize(twipsToPixels(this, 5535, 1095).expandedTo(sizeHint()));

    connect(cmdFindNext, &QPushButton::clicked, this, &frmFind::cmdFindNext_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmFind::cmdCancel_Click);
    m_context.loadedWindows.load(this);
}

frmFind::~frmFind()
{
    // Covers a dialog deleted without Cancel, as FindCommand::unload does. After a Cancel this is
    // the second call for the same window.
    m_context.loadedWindows.unload(this);
}

void frmFind::cmdFindNext_Click()
{
    RichTextBox *editor = m_activeEditor();
    if (!editor)
        return;
    const QString searchText = Text->text();
    int start = 0;
    if (FirstSearch) {
        editor->setSelStart(0);
        FirstSearch = false;
    } else {
        // Past a match that is still selected.
        start = editor->SelStart() + int(searchText.size());
    }
    const int options = Check->isChecked() ? RichTextBox::MatchCase : 0;
    // A match selected at 10 for a text of 4 characters makes the next search start at 14. A
    // negative result means not found; the search does not wrap.
    if (editor->Find(searchText, start, -1, options) < 0) {
        Prompts::Message message;
        message.text = tr("Search text not found.");
        message.title = tr("Not Found");
        m_context.prompts.message(this, message);
        return;
    }
    // The editor's window comes forward; this dialog stays above it.
    editor->window()->activateWindow();
    editor->SetFocus();
}

void frmFind::cmdCancel_Click()
{
    m_context.loadedWindows.unload(this);
    hide();
    // Emitted before the deletion so the owner drops its pointer first. The deletion is deferred
    // because this runs inside the click of a button the dialog owns.
    emit unloaded();
    deleteLater();
}

// Escape arrives here; QDialog's own reject would only hide the dialog and leave it loaded.
void frmFind::reject()
{
    cmdCancel_Click();
}
