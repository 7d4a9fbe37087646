/*
 * Shows the Options dialog, which edits the settings in its widgets and writes them to the
 * settings file on Apply. The constructor builds the four pages, fills them from the store and
 * then connects the signals. From then on an edit ends in changed, which enables Apply; choices
 * that bear on other fields first update m_enabling, which showEnabling carries over to the
 * widgets. Apply collects the widgets' state through choices and hands it to the file as lines.
 * The store itself is only read, so Close tells the user that the new settings count from the next
 * run.
 */
#include "frmoptions.h"

#include "appcontext.h"
#include "bgrcolor.h"
#include "colorcombo.h"
#include "colornames.h"
#include "fieldlength.h"
#include "filenames.h"
#include "fixedtexts.h"
#include "prompts.h"
#include "screencentring.h"
#include "twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The arguments go on to the widget's constructor. The pages are made without a parent, since
// addTab takes them over.
template <typename Widget, typename... Arguments> Widget *named(const QString &name, Arguments &&...arguments)
{
    auto *widget = new Widget(std::forward<Arguments>(arguments)...);
    widget->setObjectName(name);
    return widget;
}

} // namespace

// Blocks until the dialog is closed. The list of fonts is fetched anew at each opening.
void frmOptions::run(AppContext &context, QWidget *parent)
{
    frmOptions dialog(context.settings, SettingsFile(context.fileSystem, context.programFolder),
        context.prompts, QFontDatabase::families(), parent);
    dialog.exec();
}

// The window flags ask for a title bar without a close button; Escape still ends the dialog,
// through reject. The fixed size is at least 5175 by 3855 twips, which is 345 by 257 pixels at 96
// DPI, and more where the layout needs it.
frmOptions::frmOptions(const SettingsStore &store, const SettingsFile &file, Prompts &prompts,
    const QStringList &screenFonts, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
    , m_file(file)
    , m_prompts(prompts)
{
    ScreenCentring::keepCentred(this);
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(tr("Options"));
    setModal(true);

    TabStrip = named<QTabWidget>(QStringLiteral("TabStrip"), this);
    // All four tabs in sight: the dialog grows to hold them rather than scroll them.
    TabStrip->setUsesScrollButtons(false);
    buildGeneralPage();
    buildDocumentNamePage();
    buildAppearancePage();
    buildExitWizardPage();
    // The boxes exist once the pages are built, and the limit must go before Form_Load fills them,
    // or a longer stored text would be cut.
    for (QLineEdit *box : { txtDocumentName, txtFontSize, txtSaveTo })
        allowAnyLength(box);

    cmdApply = named<QPushButton>(QStringLiteral("cmdApply"), tr("Apply"), this);
    // With neither button automatic, Enter in a text box presses neither Apply nor Close.
    cmdApply->setAutoDefault(false);
    cmdClose = named<QPushButton>(QStringLiteral("cmdClose"), tr("Close"), this);
    cmdClose->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdApply);
    buttons->addStretch(1);
    buttons->addWidget(cmdClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(TabStrip, 1);
    layout->addLayout(buttons);
    // Larger fonts than the classic ones get room instead of cut-off captions.
    setFixedSize(twipsToPixels(this, 5175, 3855).expandedTo(sizeHint()));

    // Filling the boxes emits textChanged, so the signals are connected afterwards and loading
    // does not pass through changed.
    Form_Load(store, screenFonts);
    connectChanges();
}

// These three ticks bear on no other field, so connectChanges links them straight to changed.
void frmOptions::buildGeneralPage()
{
    Picture3 = named<QWidget>(QStringLiteral("Picture3"));
    ckStartUpScreen
        = named<QCheckBox>(QStringLiteral("ckStartUpScreen"), tr("Show StartUp screen at startup"), Picture3);
    ckToolbar = named<QCheckBox>(QStringLiteral("ckToolbar"), tr("Show Toolbar by default"), Picture3);
    ckStatusbar = named<QCheckBox>(QStringLiteral("ckStatusbar"), tr("Show Statusbar by default"), Picture3);
    auto *layout = new QVBoxLayout(Picture3);
    layout->addWidget(ckStartUpScreen);
    layout->addWidget(ckToolbar);
    layout->addWidget(ckStatusbar);
    layout->addStretch(1);
    TabStrip->addTab(Picture3, tr("General"));
}

// The radio buttons exclude one another because they share the page as their parent; a button put
// on another parent would drop out of the group.
void frmOptions::buildDocumentNamePage()
{
    Picture4 = named<QWidget>(QStringLiteral("Picture4"));
    optNewPage = named<QRadioButton>(QStringLiteral("optNewPage"), tr("New Page"), Picture4);
    optUntitled = named<QRadioButton>(QStringLiteral("optUntitled"), tr("Untitled"), Picture4);
    optOther = named<QRadioButton>(QStringLiteral("optOther"), tr("Other"), Picture4);
    txtDocumentName = named<QLineEdit>(QStringLiteral("txtDocumentName"), Picture4);
    // No label has this box as its buddy, so it carries a name of its own for screen readers.
    txtDocumentName->setAccessibleName(tr("Other document name"));
    auto *layout = new QVBoxLayout(Picture4);
    layout->addWidget(optNewPage);
    layout->addWidget(optUntitled);
    layout->addWidget(optOther);
    layout->addWidget(txtDocumentName);
    layout->addStretch(1);
    TabStrip->addTab(Picture4, tr("Default Document Name"));
}

void frmOptions::buildAppearancePage()
{
    Picture2 = named<QWidget>(QStringLiteral("Picture2"));
    lblFont = named<QLabel>(QStringLiteral("lblFont"), tr("Default Font :"), Picture2);
    cboFont = named<QComboBox>(QStringLiteral("cboFont"), Picture2);
    lblFontSize = named<QLabel>(QStringLiteral("lblFontSize"), tr("Default Font Size :"), Picture2);
    txtFontSize = named<QLineEdit>(QStringLiteral("txtFontSize"), Picture2);
    lblBackGroundColor
        = named<QLabel>(QStringLiteral("lblBackGroundColor"), tr("Default BackGround Color :"), Picture2);
    cboBackGroundColor = named<ColorCombo>(QStringLiteral("cboBackGroundColor"), Picture2);
    ckSyntaxHighlighting
        = named<QCheckBox>(QStringLiteral("ckSyntaxHighlighting"), tr("Syntax Highlighting"), Picture2);
    lblComments = named<QLabel>(QStringLiteral("lblComments"), tr("Comments Color :"), Picture2);
    cboComments = named<ColorCombo>(QStringLiteral("cboComments"), Picture2);
    lblTags = named<QLabel>(QStringLiteral("lblTags"), tr("Tags Color :"), Picture2);
    cboTags = named<ColorCombo>(QStringLiteral("cboTags"), Picture2);

    auto *layout = new QGridLayout(Picture2);
    // Appends a row at rowCount, which Qt gives as 1 for an empty grid: the font goes into row 1,
    // the size into row 2, and row 0 stays empty. The buddy ties the caption to its field for
    // screen readers too.
    const auto addRow = [layout](QLabel *label, QWidget *field) {
        const int row = layout->rowCount();
        label->setBuddy(field);
        layout->addWidget(label, row, 0);
        layout->addWidget(field, row, 1);
    };
    addRow(lblFont, cboFont);
    addRow(lblFontSize, txtFontSize);
    addRow(lblBackGroundColor, cboBackGroundColor);
    // Spans both columns, and takes its row number from rowCount as addRow does, so the order of
    // these calls is the order on the page.
    layout->addWidget(ckSyntaxHighlighting, layout->rowCount(), 0, 1, 2);
    addRow(lblComments, cboComments);
    addRow(lblTags, cboTags);
    // One row past the last takes the spare height, which keeps the fields together at the top.
    layout->setRowStretch(layout->rowCount(), 1);
    layout->setColumnStretch(1, 1);
    TabStrip->addTab(Picture2, tr("Appearance"));
}

// The three radio buttons form one group through their shared parent. Unlike the document name's,
// this group may have no button on, which choices reports as ExitOption::None.
void frmOptions::buildExitWizardPage()
{
    Picture1 = named<QWidget>(QStringLiteral("Picture1"));
    ckShowExitScreen = named<QCheckBox>(QStringLiteral("ckShowExitScreen"), tr("Show Exit Screen"), Picture1);
    optDontSave = named<QRadioButton>(
        QStringLiteral("optDontSave"), tr("Don't save any documents automatically"), Picture1);
    optSave = named<QRadioButton>(
        QStringLiteral("optSave"), tr("Save all documents which have been saved before"), Picture1);
    optSaveAll = named<QRadioButton>(QStringLiteral("optSaveAll"), tr("Save all open documents"), Picture1);
    Label1 = named<QLabel>(QStringLiteral("Label1"), tr("Save all unsaved documents to :"), Picture1);
    txtSaveTo = named<QLineEdit>(QStringLiteral("txtSaveTo"), Picture1);
    Label1->setBuddy(txtSaveTo);
    auto *layout = new QVBoxLayout(Picture1);
    layout->addWidget(ckShowExitScreen);
    layout->addWidget(optDontSave);
    layout->addWidget(optSave);
    layout->addWidget(optSaveAll);
    layout->addWidget(Label1);
    layout->addWidget(txtSaveTo);
    layout->addStretch(1);
    TabStrip->addTab(Picture1, tr("Exit Wizard"));
}

// Ticks, radio buttons and lists are followed by clicked and activated, which setChecked and
// setCurrentIndex do not emit; textChanged comes from setText and clear as well as from typing.
void frmOptions::connectChanges()
{
    for (QCheckBox *box : { ckStartUpScreen, ckToolbar, ckStatusbar })
        connect(box, &QCheckBox::clicked, this, &frmOptions::changed);
    connect(cboFont, &QComboBox::activated, this, &frmOptions::changed);
    for (QLineEdit *box : { txtDocumentName, txtFontSize, txtSaveTo })
        connect(box, &QLineEdit::textChanged, this, &frmOptions::changed);

    // Choosing New Page or Untitled discards the typed name, so going back to Other starts with an
    // empty box. The state is updated before showEnabling, which reads it.
    const auto documentNameChosen = [this](DocumentNameOption option) {
        m_enabling.documentNameChosen(option);
        if (option != DocumentNameOption::Other)
            txtDocumentName->clear();
        showEnabling();
        changed();
    };
    // The slots copy documentNameChosen, because the local one is gone when this function returns,
    // long before a click.
    connect(
        optNewPage, &QRadioButton::clicked, this, [=] { documentNameChosen(DocumentNameOption::NewPage); });
    connect(
        optUntitled, &QRadioButton::clicked, this, [=] { documentNameChosen(DocumentNameOption::Untitled); });
    connect(optOther, &QRadioButton::clicked, this, [=] { documentNameChosen(DocumentNameOption::Other); });

    connect(ckSyntaxHighlighting, &QCheckBox::clicked, this, [this](bool ticked) {
        m_enabling.syntaxHighlightingSet(ticked);
        showEnabling();
        changed();
    });
    connect(ckShowExitScreen, &QCheckBox::clicked, this, [this](bool ticked) {
        m_enabling.showExitScreenSet(ticked);
        showEnabling();
        changed();
    });
    const auto exitOptionChosen = [this](ExitOption option) {
        m_enabling.exitOptionChosen(option);
        showEnabling();
        changed();
    };
    connect(optDontSave, &QRadioButton::clicked, this, [=] { exitOptionChosen(ExitOption::DontSave); });
    connect(optSave, &QRadioButton::clicked, this, [=] { exitOptionChosen(ExitOption::SaveSavedBefore); });
    connect(optSaveAll, &QRadioButton::clicked, this, [=] { exitOptionChosen(ExitOption::SaveAll); });

    // activated also comes when the current item is picked again, so picking Custom a second time
    // opens the colour dialog once more.
    for (ColorCombo *combo : { cboBackGroundColor, cboComments, cboTags })
        connect(combo, &QComboBox::activated, this, [this, combo] { colorCombo_Click(combo); });

    connect(cmdApply, &QPushButton::clicked, this, &frmOptions::cmdApply_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmOptions::cmdClose_Click);
}

// The order matters: the fonts must be in the list before showChoices looks one up, and m_enabling
// must be set before showEnabling applies it.
void frmOptions::Form_Load(const SettingsStore &store, const QStringList &screenFonts)
{
    cboFont->addItems(fontChoices(screenFonts, store.DefaultFontName));
    TabStrip->setCurrentWidget(Picture3);
    const OptionsChoices choices = OptionsChoices::fromStore(store);
    showChoices(choices);
    // The enabling starts from the same choices that the widgets now show; later clicks update it
    // step by step.
    m_enabling = OptionsEnabling::atLoad(choices);
    showEnabling();
    // Showing the stored settings is no change, so Apply waits for the first edit.
    cmdApply->setEnabled(false);
    Applied = false;
}

// The counterpart of choices: a setting added to one needs its line in the other, or it would be
// shown and not saved, or saved and not shown.
void frmOptions::showChoices(const OptionsChoices &choices)
{
    ckStartUpScreen->setChecked(choices.startUpScreen);
    ckToolbar->setChecked(choices.toolbar);
    ckStatusbar->setChecked(choices.statusbar);

    optNewPage->setChecked(choices.documentName == DocumentNameOption::NewPage);
    optUntitled->setChecked(choices.documentName == DocumentNameOption::Untitled);
    optOther->setChecked(choices.documentName == DocumentNameOption::Other);
    txtDocumentName->setText(choices.documentNameText);

    // A name that is not in the list gives -1, which leaves nothing selected; choices would then
    // read an empty font name.
    cboFont->setCurrentIndex(cboFont->findText(choices.fontName));
    txtFontSize->setText(choices.fontSize);
    cboBackGroundColor->setChoice(choices.background);
    ckSyntaxHighlighting->setChecked(choices.syntaxHighlighting);
    cboComments->setChoice(choices.comments);
    cboTags->setChoice(choices.tags);

    ckShowExitScreen->setChecked(choices.showExitScreen);
    // With ExitOption::None all three stay off, which works because new buttons start unchecked.
    // Once one is on, setChecked(false) would not clear it: Qt keeps the checked button of an
    // exclusive group.
    optDontSave->setChecked(choices.exitOption == ExitOption::DontSave);
    optSave->setChecked(choices.exitOption == ExitOption::SaveSavedBefore);
    optSaveAll->setChecked(choices.exitOption == ExitOption::SaveAll);
    txtSaveTo->setText(choices.saveTo);
}

// Reads the widgets as they stand, disabled ones included, so a greyed field still hands over its
// value. The texts are passed on unchecked and untrimmed.
OptionsChoices frmOptions::choices() const
{
    OptionsChoices choices;
    choices.startUpScreen = ckStartUpScreen->isChecked();
    choices.toolbar = ckToolbar->isChecked();
    choices.statusbar = ckStatusbar->isChecked();
    // Other is what remains when neither of the first two is on.
    choices.documentName = optNewPage->isChecked() ? DocumentNameOption::NewPage
        : optUntitled->isChecked()                 ? DocumentNameOption::Untitled
                                                   : DocumentNameOption::Other;
    choices.documentNameText = txtDocumentName->text();
    choices.fontName = cboFont->currentText();
    choices.fontSize = txtFontSize->text();
    choices.background = cboBackGroundColor->choice();
    choices.syntaxHighlighting = ckSyntaxHighlighting->isChecked();
    choices.comments = cboComments->choice();
    choices.tags = cboTags->choice();
    choices.showExitScreen = ckShowExitScreen->isChecked();
    choices.exitOption = optDontSave->isChecked() ? ExitOption::DontSave
        : optSave->isChecked()                    ? ExitOption::SaveSavedBefore
        : optSaveAll->isChecked()                 ? ExitOption::SaveAll
                                                  : ExitOption::None;
    choices.saveTo = txtSaveTo->text();
    return choices;
}

// Carries m_enabling over to the widgets, so it must be called after each change of those flags.
// The background colour list is not among them and stays usable whatever they say. Disabling
// changes no text or tick.
void frmOptions::showEnabling()
{
    txtDocumentName->setEnabled(m_enabling.documentNameBox);
    for (QWidget *widget : std::initializer_list<QWidget *> { lblComments, cboComments, lblTags, cboTags })
        widget->setEnabled(m_enabling.colorLists);
    for (QRadioButton *button : { optDontSave, optSave, optSaveAll })
        button->setEnabled(m_enabling.exitOptions);
    Label1->setEnabled(m_enabling.saveFolder);
    txtSaveTo->setEnabled(m_enabling.saveFolder);
}

// Compares nothing with the stored settings: an edit that is undone by hand still leaves Apply
// enabled. Applied is left alone, so the notice of an earlier Apply still comes at Close.
void frmOptions::changed()
{
    cmdApply->setEnabled(true);
}

// All three colour lists share m_dialogColor, so the dialog opens at the colour last chosen in any
// of them. After red (255) is chosen for the comments, picking Custom for the tags and cancelling
// gives the tags "255" too. A named colour leaves the tag as it was.
void frmOptions::colorCombo_Click(ColorCombo *combo)
{
    if (combo->currentText() == CustomColorName) {
        // A cancelled dialog still gives its colour: the one it held before.
        if (const std::optional<QColor> chosen = m_prompts.chooseColor(this, colorFromBgr(m_dialogColor)))
            m_dialogColor = bgrFromColor(*chosen);
        // The blue-green-red value in decimal: pure blue, 0xFF0000, becomes "16711680".
        combo->setTag(QString::number(m_dialogColor));
    }
    changed();
}

void frmOptions::cmdApply_Click()
{
    QString error;
    // On failure the function returns early with the dialog still open and the edits in place, so
    // the user can try again.
    if (!m_file.WriteSettingsFile(choices().applyLines(), &error)) {
        // Apply stays possible, and Close will not claim that anything takes effect: an earlier
        // Apply's file may even have been replaced by the default one on the way.
        Applied = false;
        Prompts::Message message;
        message.title = FixedTexts::ApplicationTitle;
        message.text = tr("The settings could not be saved to %1.\n\n%2")
                           .arg(QDir::toNativeSeparators(readableFileName(m_file.path())), error);
        message.icon = QMessageBox::Warning;
        m_prompts.message(this, message);
        return;
    }
    // Disabled until the next edit, as the file now holds what the dialog shows.
    cmdApply->setEnabled(false);
    Applied = true;
}

// Applied tells how the last Apply ended, so a failed one after a good one brings no notice. Edits
// made since then are dropped with the dialog, without a question.
void frmOptions::cmdClose_Click()
{
    if (Applied) {
        Prompts::Message message;
        message.title = tr("Notice");
        message.text = tr("The settings that have been changed will function next time you run %1.")
                           .arg(FixedTexts::ApplicationTitle);
        m_prompts.message(this, message);
    }
    QDialog::accept();
}

// Escape comes here, and gets the same notice as the Close button. cmdClose_Click ends in accept;
// ending in reject would lead back into this function without end.
void frmOptions::reject()
{
    cmdClose_Click();
}
