#include "frmnew.h"

#include "newdocumentfromtemplate.h"
#include "screencentring.h"
#include "templatelist.h"
#include "twips.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

frmNew::frmNew(AppContext &context, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
    , lNew(new TemplateList(this))
    , cmdOK(new QPushButton(tr("OK"), this))
    , cmdCancel(new QPushButton(tr("Cancel"), this))
    , m_context(context)
{
    ScreenCentring::keepCentred(this);
    setObjectName(QStringLiteral("frmNew"));
    setWindowTitle(tr("New"));
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);

    auto *buttons = new QVBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(lNew, 1);
    layout->addLayout(buttons);
    setFixedSize(twipsToPixels(this, 8055, 3390));

    connect(cmdOK, &QPushButton::clicked, this, &frmNew::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmNew::cmdOK_Click()
{
    const QString key = lNew->selectedTemplate();
    // Without a selection there is nothing to open; the dialog stays and no number is taken.
    if (key.isEmpty())
        return;
    NewDocumentFromTemplate(m_context, key, [this] { accept(); });
}
