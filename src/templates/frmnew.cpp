/*
 * Shows the template list beside OK and Cancel, and hands the chosen template's key to
 * NewDocumentFromTemplate, which opens the page. Cancel rejects the dialog without touching the
 * context.
 */
#include "frmnew.h"

#include "dialogbuttons.h"
#include "newdocumentfromtemplate.h"
#include "screencentring.h"
#include "templatelist.h"
#include "twips.h"

#include <QHBoxLayout>
#include <QPushButton>

frmNew::frmNew(AppContext &context, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
    , lNew(new TemplateList(this))
    , cmdOK(dialogButton(this, tr("OK"), QStringLiteral("cmdOK"), EnterPresses::ThisButton))
    , cmdCancel(dialogButton(this, tr("Cancel"), QStringLiteral("cmdCancel")))
    , m_context(context)
{
    ScreenCentring::keepCentred(this);
    setObjectName(QStringLiteral("frmNew"));
    setWindowTitle(tr("New"));

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(lNew, 1);
    layout->addLayout(buttonColumn({ cmdOK, cmdCancel }));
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
    // Closing is passed in as a callback because the dialog has to go after the page's text is
    // built but before its window opens. Calling accept after this line would leave the dialog up
    // over the new window.
    NewDocumentFromTemplate(m_context, key, [this] { accept(); });
}
