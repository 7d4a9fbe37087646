/*
 * Puts the file panes beside Open and Cancel in a dialog of fixed size. The panes do the choosing,
 * opening and error messages; the dialog only reacts to whether a window came of it.
 */
#include "frmopen.h"

#include "dialogbuttons.h"
#include "openpanes.h"
#include "screencentring.h"
#include "twips.h"

#include <QHBoxLayout>
#include <QPushButton>

frmOpen::frmOpen(AppContext &context, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
    , panes(new OpenPanes(context, this))
    , cmdOpen(dialogButton(this, tr("Open"), QStringLiteral("cmdOpen"), EnterPresses::ThisButton))
    , cmdCancel(dialogButton(this, tr("Cancel"), QStringLiteral("cmdCancel")))
{
    ScreenCentring::keepCentred(this);
    setObjectName(QStringLiteral("frmOpen"));
    setWindowTitle(tr("Open"));

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(panes, 1);
    layout->addLayout(buttonColumn({ cmdOpen, cmdCancel }));
    setFixedSize(twipsToPixels(this, 7095, 4815));

    connect(cmdOpen, &QPushButton::clicked, this, &frmOpen::cmdOpen_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmOpen::cmdOpen_Click()
{
    // A null result, such as no file selected, leaves the dialog open for another choice.
    if (panes->openChosen())
        accept();
}
