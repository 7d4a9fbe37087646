#pragma once

#include "optionschoices.h"
#include "optionsenabling.h"
#include "settingsfile.h"

#include <QDialog>

class ColorCombo;
class Prompts;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
struct AppContext;

// The Options dialog: shows the preferences of the store on four pages and writes the settings file
// with Apply. The store itself never changes here; what is written counts from the next start.
class frmOptions final : public QDialog {
    Q_OBJECT

public:
    // Shows the dialog modally over the parent, with the context's store and settings file.
    static void run(AppContext &context, QWidget *parent);

    frmOptions(const SettingsStore &store, const SettingsFile &file, Prompts &prompts,
        const QStringList &screenFonts, QWidget *parent = nullptr);

    // True after an Apply that wrote the file, for the rest of this opening unless a later Apply fails.
    bool Applied = false;

    QTabWidget *TabStrip;
    QWidget *Picture3;
    QCheckBox *ckStartUpScreen;
    QCheckBox *ckToolbar;
    QCheckBox *ckStatusbar;
    QWidget *Picture4;
    QRadioButton *optNewPage;
    QRadioButton *optUntitled;
    QRadioButton *optOther;
    QLineEdit *txtDocumentName;
    QWidget *Picture2;
    QLabel *lblFont;
    QComboBox *cboFont;
    QLabel *lblFontSize;
    QLineEdit *txtFontSize;
    QLabel *lblBackGroundColor;
    ColorCombo *cboBackGroundColor;
    QCheckBox *ckSyntaxHighlighting;
    QLabel *lblComments;
    ColorCombo *cboComments;
    QLabel *lblTags;
    ColorCombo *cboTags;
    QWidget *Picture1;
    QCheckBox *ckShowExitScreen;
    QRadioButton *optDontSave;
    QRadioButton *optSave;
    QRadioButton *optSaveAll;
    QLabel *Label1;
    QLineEdit *txtSaveTo;
    QPushButton *cmdApply;
    QPushButton *cmdClose;

    // What the controls hold now.
    OptionsChoices choices() const;

    void cmdApply_Click();
    void cmdClose_Click();

    // Escape closes the dialog as Close does.
    void reject() override;

private:
    void buildGeneralPage();
    void buildDocumentNamePage();
    void buildAppearancePage();
    void buildExitWizardPage();
    void connectChanges();
    void Form_Load(const SettingsStore &store, const QStringList &screenFonts);
    void showChoices(const OptionsChoices &choices);
    void showEnabling();
    void changed();
    void colorCombo_Click(ColorCombo *combo);

    SettingsFile m_file;
    Prompts &m_prompts;
    OptionsEnabling m_enabling;
    // The colour the colour dialog last held; it starts each showing there.
    quint32 m_dialogColor = 0;
};
