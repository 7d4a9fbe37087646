/*
 * Builds a modeless search and replace dialog and runs its searches on the editor of whichever
 * window is active when a button is pressed. Each action first passes through ready(), which
 * checks the fields, stores them as recent entries and hands back the window, pattern and
 * replacement. The editor functions then do the work. Single steps report their outcome through
 * report(), which also brings the dialog back to the front, while Replace All writes its own
 * message and leaves the focus alone. Messages go to a label in the dialog, or to a message box
 * while the dialog is hidden.
 */
#include "frmreplace.h"

#include "appcontext.h"
#include "frmmain.h"
#include "prompts.h"
#include "replaceall.h"
#include "richtextbox.h"
#include "searchpreferences.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Makes an editable box that starts with the first recent text, or empty when there is none, since
// value(0) of an empty list is an empty string.
QComboBox *recentBox(QWidget *parent, const QString &name, const QStringList &recent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    // Enter must not add the typed text to the list by itself: remember() fills the list from the
    // preferences.
    box->setInsertPolicy(QComboBox::NoInsert);
    // Typed text is case-sensitive: "Div" is no completion of "div".
    box->setCompleter(nullptr);
    box->setMinimumContentsLength(30);
    box->addItems(recent);
    box->setCurrentText(recent.value(0));
    return box;
}

QCheckBox *checkBox(QWidget *parent, const QString &text, const QString &name)
{
    auto *box = new QCheckBox(text, parent);
    box->setObjectName(name);
    return box;
}

QPushButton *button(QWidget *parent, const QString &text, const QString &name)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    // An auto-default button would take over Enter as soon as it got the focus. With this off,
    // Enter in a field stays with the one button made the default.
    button->setAutoDefault(false);
    return button;
}

} // namespace

frmReplace::frmReplace(AppContext &context, std::function<frmMain *()> activeWindow, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_context(context)
    , m_activeWindow(std::move(activeWindow))
{
    setObjectName(QStringLiteral("frmReplace"));
    setWindowTitle(tr("Replace"));
    setModal(false);

    cboFind
        = recentBox(this, QStringLiteral("cboFind"), SearchPreferences::recentSearches(context.preferences));
    cboReplace = recentBox(
        this, QStringLiteral("cboReplace"), SearchPreferences::recentReplacements(context.preferences));
    auto *findLabel = new QLabel(tr("Find what:"), this);
    findLabel->setBuddy(cboFind);
    auto *replaceLabel = new QLabel(tr("Replace with:"), this);
    replaceLabel->setBuddy(cboReplace);
    chkMatchCase = checkBox(this, tr("Match case"), QStringLiteral("chkMatchCase"));
    chkWholeWords = checkBox(this, tr("Whole words"), QStringLiteral("chkWholeWords"));
    chkRegularExpression = checkBox(this, tr("Regular expression"), QStringLiteral("chkRegularExpression"));
    chkRegularExpression->setToolTip(tr(
        "In the replacement, \\0 to \\9 or $0 to $9 stand for what was found, \\n for a line break, \\t for "
        "a tab."));
    chkWrapAround = checkBox(this, tr("Wrap around"), QStringLiteral("chkWrapAround"));
    chkWrapAround->setChecked(true);
    chkSelectionOnly = checkBox(this, tr("In the selection only"), QStringLiteral("chkSelectionOnly"));
    chkSelectionOnly->setToolTip(tr("Replace All replaces only in the selected text."));
    auto *direction = new QGroupBox(tr("Direction"), this);
    // Radio buttons with the same parent exclude each other, so the group box as parent is what
    // keeps exactly one direction chosen.
    optUp = new QRadioButton(tr("Up"), direction);
    optUp->setObjectName(QStringLiteral("optUp"));
    optDown = new QRadioButton(tr("Down"), direction);
    optDown->setObjectName(QStringLiteral("optDown"));
    optDown->setChecked(true);
    auto *directionLayout = new QHBoxLayout(direction);
    directionLayout->addWidget(optUp);
    directionLayout->addWidget(optDown);

    cmdFindNext = button(this, tr("Find Next"), QStringLiteral("cmdFindNext"));
    // Enter in either field searches.
    cmdFindNext->setDefault(true);
    cmdReplace = button(this, tr("Replace"), QStringLiteral("cmdReplace"));
    cmdReplaceAll = button(this, tr("Replace All"), QStringLiteral("cmdReplaceAll"));
    cmdClose = button(this, tr("Close"), QStringLiteral("cmdClose"));
    lblMessage = new QLabel(this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setWordWrap(true);

    auto *layout = new QGridLayout(this);
    layout->addWidget(findLabel, 0, 0);
    layout->addWidget(cboFind, 0, 1);
    layout->addWidget(replaceLabel, 1, 0);
    layout->addWidget(cboReplace, 1, 1);
    auto *options = new QVBoxLayout;
    for (QWidget *option : { static_cast<QWidget *>(chkMatchCase), static_cast<QWidget *>(chkWholeWords),
             static_cast<QWidget *>(chkRegularExpression), static_cast<QWidget *>(chkWrapAround),
             static_cast<QWidget *>(chkSelectionOnly) })
        options->addWidget(option);
    layout->addLayout(options, 2, 1);
    layout->addWidget(direction, 3, 1);
    layout->addWidget(lblMessage, 4, 0, 1, 2);
    auto *buttons = new QVBoxLayout;
    for (QPushButton *each : { cmdFindNext, cmdReplace, cmdReplaceAll, cmdClose })
        buttons->addWidget(each);
    buttons->addStretch();
    // The button column spans all five rows, 0 to 4, beside the fields, options, direction and
    // message; the stretch above keeps the buttons at the top.
    layout->addLayout(buttons, 0, 2, 5, 1);
    layout->setColumnStretch(1, 1);

    connect(cmdFindNext, &QPushButton::clicked, this, &frmReplace::cmdFindNext_Click);
    connect(cmdReplace, &QPushButton::clicked, this, &frmReplace::cmdReplace_Click);
    connect(cmdReplaceAll, &QPushButton::clicked, this, &frmReplace::cmdReplaceAll_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

// Opens the dialog, or brings it forward when it is already open, with the search text selected so
// that typing replaces it.
void frmReplace::showFor(const QString &selectedText)
{
    // An empty selection or one with a line break leaves the previous search text in place.
    if (!selectedText.isEmpty() && !selectedText.contains(u'\n'))
        cboFind->setCurrentText(selectedText);
    lblMessage->clear();
    show();
    raise();
    activateWindow();
    cboFind->setFocus();
    cboFind->lineEdit()->selectAll();
}

// Gathers what an action needs, or gives nothing when it cannot run. Without an active window it
// gives up silently; a bad field is explained through say(). The window in the result is a plain
// pointer, meant for use at once.
std::optional<frmReplace::Ready> frmReplace::ready(bool replacing)
{
    frmMain *window = m_activeWindow();
    if (!window)
        return std::nullopt;
    // The options are read at each press, so a changed check box counts from the next action on.
    SearchPattern pattern(cboFind->currentText(),
        { chkMatchCase->isChecked(), chkWholeWords->isChecked(), chkRegularExpression->isChecked() });
    if (pattern.isEmpty()) {
        say(tr("Type the text to find."));
        return std::nullopt;
    }
    if (!pattern.isValid()) {
        say(pattern.errorText());
        return std::nullopt;
    }
    ReplacementTemplate replacement(cboReplace->currentText(), pattern.options().regularExpression);
    const int groups = pattern.expression().captureCount();
    // Checked only when replacing, so a faulty replacement does not block Find Next. For example,
    // (a)(b) has 2 groups, so a replacement that uses \3 is refused, while \2 passes.
    if (replacing && replacement.highestGroup() > groups) {
        say(tr("The replacement refers to group %1; the expression has %2.")
                .arg(replacement.highestGroup())
                .arg(groups));
        return std::nullopt;
    }
    // Reached only after every check has passed, so a refused search is neither remembered nor
    // announced.
    remember();
    emit searched();
    return Ready { window, std::move(pattern), std::move(replacement) };
}

void frmReplace::cmdFindNext_Click()
{
    search(optUp->isChecked());
}

// Takes the direction from the caller instead of the Up and Down buttons; the text and the other
// options still come from the dialog, shown or not.
void frmReplace::findAgain(bool backwards)
{
    search(backwards);
}

void frmReplace::search(bool backwards)
{
    if (const std::optional<Ready> action = ready(false))
        report(findInEditor(
            *action->window->editor(), action->pattern, { backwards, chkWrapAround->isChecked() }));
}

void frmReplace::cmdReplace_Click()
{
    const std::optional<Ready> action = ready(true);
    if (!action)
        return;
    report(replaceInEditor(*action->window->editor(), action->window->document(), action->pattern,
        action->replacement, { optUp->isChecked(), chkWrapAround->isChecked() }));
}

void frmReplace::cmdReplaceAll_Click()
{
    const std::optional<Ready> action = ready(true);
    if (!action)
        return;
    // Neither the direction nor Wrap around is passed on here; the extent is set by the selection
    // box alone.
    const int count = replaceAllInEditor(*action->window->editor(), action->window->document(),
        action->pattern, action->replacement, chkSelectionOnly->isChecked());
    say(count == 0 ? tr("Search text not found.") : replacementsText(count));
    // The focus stays with the page, which the change handling gave it: the status text tells until the
    // next key.
    emit replacedAll(count);
}

// Turns the outcome of a single find or replace into a message. A plain match clears the label, so
// that an earlier message such as a failed search does not linger.
void frmReplace::report(SearchOutcome outcome)
{
    switch (outcome) {
    case SearchOutcome::Found:
        lblMessage->clear();
        break;
    case SearchOutcome::Wrapped:
        say(optUp->isChecked() ? tr("Searched on from the end.") : tr("Searched on from the beginning."));
        break;
    case SearchOutcome::NotFound:
        say(tr("Search text not found."));
        break;
    }
    comeBack();
}

// Sets the label in either case, and adds a message box when the label cannot be seen. The box
// belongs to the dialog's parent, because the dialog itself is hidden.
void frmReplace::say(const QString &text)
{
    lblMessage->setText(text);
    // With the dialog out of sight, only a message box can tell.
    if (!isVisible()) {
        Prompts::Message message;
        message.text = text;
        message.title = windowTitle();
        m_context.prompts.message(parentWidget(), message);
    }
}

// Puts the current texts into the stored recent lists, then brings both drop-down lists into line
// with them.
void frmReplace::remember()
{
    const QStringList searches = SearchPreferences::withRecent(
        SearchPreferences::recentSearches(m_context.preferences), cboFind->currentText());
    const QStringList replacements = SearchPreferences::withRecent(
        SearchPreferences::recentReplacements(m_context.preferences), cboReplace->currentText());
    SearchPreferences::setRecentSearches(m_context.preferences, searches);
    SearchPreferences::setRecentReplacements(m_context.preferences, replacements);
    for (auto [box, texts] : { std::pair { cboFind, searches }, std::pair { cboReplace, replacements } }) {
        // Clearing and refilling an editable box changes its edit text, so the text is kept here
        // and put back at the end.
        const QString current = box->currentText();
        // A text that already heads the list needs no refill, as when the same search is repeated.
        if (box->count() > 0 && box->itemText(0) == current)
            continue;
        box->clear();
        box->addItems(texts);
        box->setCurrentText(current);
    }
}

// Takes the focus back after a step in the editor, so that the next Enter searches again. A hidden
// dialog stays hidden and leaves the focus where it is.
void frmReplace::comeBack()
{
    if (isVisible()) {
        activateWindow();
        raise();
    }
}
