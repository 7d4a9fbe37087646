#include "frmstartup.h"

#include "appcontext.h"
#include "filenames.h"
#include "newdocumentfromtemplate.h"
#include "openpanes.h"
#include "prompts.h"
#include "screencentring.h"
#include "settingsfile.h"
#include "templatelist.h"
#include "twips.h"

#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// These values are tab positions and must follow the order of the addTab calls.
enum Tab { NewTab, ExistingTab, RecentTab };

} // namespace

frmStartUp::frmStartUp(AppContext &context, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
    , TabStrip(new QTabBar(this))
    , picNew(new QWidget(this))
    , lNew(new TemplateList(picNew))
    , cmdOpen(new QPushButton(tr("Open"), this))
    , cmdCancel(new QPushButton(tr("Cancel"), this))
    , Check(new QCheckBox(tr("Show this screen at startup."), this))
    , m_context(context)
{
    ScreenCentring::keepCentred(this);
    setObjectName(QStringLiteral("frmStartUp"));
    setWindowTitle(tr("New Document"));
    TabStrip->setObjectName(QStringLiteral("TabStrip"));
    TabStrip->addTab(tr("New"));
    TabStrip->addTab(tr("Existing"));
    TabStrip->addTab(tr("Recent"));
    picNew->setObjectName(QStringLiteral("picNew"));
    auto *newLayout = new QVBoxLayout(picNew);
    newLayout->setContentsMargins(0, 0, 0, 0);
    newLayout->addWidget(lNew);
    cmdOpen->setObjectName(QStringLiteral("cmdOpen"));
    cmdOpen->setDefault(true);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);
    Check->setObjectName(QStringLiteral("Check"));
    Check->setChecked(true);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Check);
    buttons->addStretch(1);
    buttons->addWidget(cmdOpen);
    buttons->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(TabStrip);
    layout->addWidget(picNew, 1);
    layout->addLayout(buttons);
    setFixedSize(twipsToPixels(this, 7080, 5100));

    connect(TabStrip, &QTabBar::currentChanged, this, &frmStartUp::TabStrip_Click);
    connect(cmdOpen, &QPushButton::clicked, this, &frmStartUp::cmdOpen_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    TabStrip->setCurrentIndex(NewTab);
    TabStrip_Click();
}

frmStartUp::~frmStartUp()
{
    // The panes go while the tab strip they read is still there.
    delete m_panes;
}

void frmStartUp::TabStrip_Click()
{
    const int tab = TabStrip->currentIndex();
    picNew->setVisible(tab == NewTab);
    if (tab != NewTab)
        panes()->TabStrip->setCurrentIndex(tab == ExistingTab ? 0 : 1);
    if (m_panes)
        m_panes->setVisible(tab != NewTab);
}

OpenPanes *frmStartUp::panes()
{
    if (!m_panes) {
        m_panes = new OpenPanes(m_context, this);
        // The panes' own tabs are this screen's second and third. Taken out of the screen altogether: the
        // accessibility interface tells of hidden children too, and would announce five tabs where three
        // show.
        m_panes->TabStrip->hide();
        m_panes->TabStrip->setParent(nullptr);
        m_panesTabs.reset(m_panes->TabStrip);
        m_panes->setVisible(TabStrip->currentIndex() != NewTab);
        // In the New tab's place, above the buttons.
        static_cast<QBoxLayout *>(layout())->insertWidget(2, m_panes, 1);
    }
    return m_panes;
}

void frmStartUp::cmdOpen_Click()
{
    if (!Check->isChecked())
        rememberNotToShow();

    if (TabStrip->currentIndex() == NewTab) {
        const QString key = lNew->selectedTemplate();
        // Without a selection there is nothing to open; the screen stays and no number is taken.
        if (!key.isEmpty())
            NewDocumentFromTemplate(m_context, key, [this] { accept(); });
        return;
    }
    if (panes()->openChosen())
        accept();
}

void frmStartUp::rememberNotToShow()
{
    SettingsStore settings = m_context.settings;
    settings.ShowStartUpScreen = false;
    const SettingsFile file(m_context.fileSystem, m_context.programFolder);
    QString error;
    if (!file.WriteSettingsFile(settings.toLines(), &error)) {
        // The screen would come back at the next start; the user should know why.
        Prompts::Message message;
        message.text = tr("Your choice not to show this screen at startup could not be saved in %1.\n\n%2")
                           .arg(QDir::toNativeSeparators(readableFileName(file.path())), error);
        message.title = tr("Error");
        message.icon = QMessageBox::Warning;
        m_context.prompts.message(this, message);
    }
    m_context.settings.ShowStartUpScreen = false;
}
