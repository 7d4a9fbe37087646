/*
 * Takes a text in a modal dialog and delivers it twice on Insert, to the clipboard and as the
 * result of Getpredata. Closing the dialog in another way touches neither the clipboard nor the
 * empty result.
 */
#include "frmpre.h"

#include "screencentring.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>

frmpre::frmpre(QWidget *parent)
    : InsertionDialog(parent, QStringLiteral("frmpre"), tr("Insert Pre"), tr("Insert Pre"))
    , RichTextBox1(newTextBox(QStringLiteral("RichTextBox1")))
    , Command1(newButton(tr("Insert"), QStringLiteral("Command1")))
    , Command2(newButton(tr("Close"), QStringLiteral("Command2")))
{
    ScreenCentring::keepCentred(this);
    addRow(RichTextBox1);
    addButtons({ Command1, Command2 });
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &frmpre::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

QString frmpre::Getpredata()
{
    return showForResult();
}

void frmpre::Command1_Click()
{
    // The clipboard is filled before finish closes the dialog, as mnupre_Click reads it once
    // Getpredata has returned a text.
    const QString text = typedText(RichTextBox1);
    QApplication::clipboard()->setText(text);
    finish(text);
}
