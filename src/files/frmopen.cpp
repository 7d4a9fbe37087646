#include "frmopen.h"

#include "openpanes.h"
#include "screencentring.h"
#include "twips.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

frmOpen::frmOpen(AppContext &context, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
    , panes(new OpenPanes(context, this))
    , cmdOpen(new QPushButton(tr("Open"), this))
    , cmdCancel(new QPushButton(tr("Cancel"), this))
{
    ScreenCentring::keepCentred(this);
    setObjectName(QStringLiteral("frmOpen"));
    setWindowTitle(tr("Open"));
    cmdOpen->setObjectName(QStringLiteral("cmdOpen"));
    cmdOpen->setDefault(true);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);

    auto *buttons = new QVBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOpen);
    buttons->addWidget(cmdCancel);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(panes, 1);
    layout->addLayout(buttons);
    setFixedSize(twipsToPixels(this, 7095, 4815));

    connect(cmdOpen, &QPushButton::clicked, this, &frmOpen::cmdOpen_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmOpen::cmdOpen_Click()
{
    if (panes->openChosen())
        accept();
}
