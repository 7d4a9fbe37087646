/*
 * Asks for a source and a media type and turns them into embed text. Getembeddata shows the dialog
 * and returns its result. While it is open, cmdsrc can fill the source box from a file, and Insert
 * passes both fields through embedText to finish.
 */
#include "frmembed.h"

#include "mediabuilders.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

frmembed::frmembed(Prompts &prompts, QWidget *parent)
    : InsertionDialog(parent, QStringLiteral("frmembed"), tr("Embed"), tr("Embed"))
    , txtsrc(newLineEdit(QStringLiteral("txtsrc")))
    , cmdsrc(newButton(tr("SRC"), QStringLiteral("cmdsrc")))
    , Combo1(newCombo(QStringLiteral("Combo1"),
          { QStringLiteral("audio/mp3"), QStringLiteral("audio/wav"), QStringLiteral("audio/au") }))
    , cmdinsert(newButton(tr("Insert"), QStringLiteral("cmdinsert")))
    , cmdcancel(newButton(tr("Cancel"), QStringLiteral("cmdcancel")))
    , m_prompts(prompts)
{
    addRow(tr("Source"), txtsrc, cmdsrc);
    addRow(tr("Type"), Combo1);
    addButtons({ cmdinsert, cmdcancel });
    cmdinsert->setDefault(true);
    // The file goes into the box the user can also type in, so Insert has one place to read.
    connect(cmdsrc, &QPushButton::clicked, this, [this] { chooseFileInto(m_prompts, txtsrc); });
    connect(cmdinsert, &QPushButton::clicked, this, &frmembed::cmdinsert_Click);
    connect(cmdcancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString frmembed::Getembeddata()
{
    return showForResult();
}

void frmembed::cmdinsert_Click()
{
    finish(embedText(txtsrc->text(), Combo1->currentText()));
}
