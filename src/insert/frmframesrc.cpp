/*
 * Asks for the source of a frame and turns it into frame text. Getframesrcdata shows the dialog
 * and returns its result; Insert passes the box through frameSourceText to finish.
 */
#include "frmframesrc.h"

#include "tablebuilders.h"

#include <QLineEdit>
#include <QPushButton>

frmframesrc::frmframesrc(Prompts &prompts, QWidget *parent)
    : InsertionDialog(parent, QStringLiteral("frmframesrc"), tr("Frame Source"), tr("Frame Source"))
    , txtsrc(newLineEdit(QStringLiteral("txtsrc")))
    , cmdsrc(newButton(tr("Source"), QStringLiteral("cmdsrc")))
    , cmdinsert(newButton(tr("Insert"), QStringLiteral("cmdinsert")))
    , cmdcancel(newButton(tr("Cancel"), QStringLiteral("cmdcancel")))
    , m_prompts(prompts)
{
    addRow(tr("Source"), txtsrc, cmdsrc);
    addButtons({ cmdinsert, cmdcancel });
    cmdinsert->setDefault(true);
    // Choosing a file only fills the box; nothing is built until Insert is pressed, so the path
    // can still be edited.
    connect(cmdsrc, &QPushButton::clicked, this, [this] { chooseFileInto(m_prompts, txtsrc); });
    connect(cmdinsert, &QPushButton::clicked, this, &frmframesrc::cmdinsert_Click);
    connect(cmdcancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString frmframesrc::Getframesrcdata()
{
    return showForResult();
}

void frmframesrc::cmdinsert_Click()
{
    finish(frameSourceText(txtsrc->text()));
}
