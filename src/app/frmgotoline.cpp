/*
 * Builds a small modal dialog around a spin box and returns the line number chosen in it, or
 * nothing when the dialog is cancelled.
 */
#include "frmgotoline.h"

#include "dialogbuttons.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

frmGoToLine::frmGoToLine(int lineCount, int currentLine, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmGoToLine"));
    setWindowTitle(tr("Go to Line"));
    lblLine = new QLabel(tr("Line (1–%1):").arg(lineCount), this);
    lblLine->setObjectName(QStringLiteral("lblLine"));
    txtLine = new QSpinBox(this);
    txtLine->setObjectName(QStringLiteral("txtLine"));
    // A count of 0 still gives the valid range 1 to 1, and the starting value is held within the
    // same bounds: with 120 lines, a current line of 200 starts at 120.
    txtLine->setRange(1, qMax(1, lineCount));
    txtLine->setValue(qBound(1, currentLine, qMax(1, lineCount)));
    txtLine->selectAll();
    lblLine->setBuddy(txtLine);
    cmdOK = dialogButton(this, tr("OK"), QStringLiteral("cmdOK"), EnterPresses::ThisButton);
    cmdCancel = dialogButton(this, tr("Cancel"), QStringLiteral("cmdCancel"));

    auto *layout = new QGridLayout(this);
    layout->addWidget(lblLine, 0, 0);
    layout->addWidget(txtLine, 0, 1);
    layout->addWidget(cmdOK, 1, 0);
    layout->addWidget(cmdCancel, 1, 1);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<int> frmGoToLine::ask(int lineCount, int currentLine, QWidget *parent)
{
    // The dialog lives on the stack, so the number has to be read after exec() returns and before
    // this function ends.
    frmGoToLine dialog(lineCount, currentLine, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // A number typed and not yet taken by the box counts too.
    dialog.txtLine->interpretText();
    return dialog.txtLine->value();
}
