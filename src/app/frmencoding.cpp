/*
 * Shows the program's encodings in a modal list and returns the one picked. The list's rows follow
 * the order of m_choices, so a row number serves as the index of its choice.
 */
#include "frmencoding.h"

#include "dialogbuttons.h"

#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>

frmEncoding::frmEncoding(const QString &title, const EncodedForm &current, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_choices(encodingChoices())
{
    setObjectName(QStringLiteral("frmEncoding"));
    setWindowTitle(title);
    lstEncodings = new QListWidget(this);
    lstEncodings->setObjectName(QStringLiteral("lstEncodings"));
    for (const EncodingChoice &choice : std::as_const(m_choices)) {
        lstEncodings->addItem(choice.name);
        // Compared by form rather than by name. If no choice has the current form, no row is
        // selected here.
        if (choice.form() == current)
            lstEncodings->setCurrentRow(lstEncodings->count() - 1);
    }
    cmdOK = dialogButton(this, tr("OK"), QStringLiteral("cmdOK"), EnterPresses::ThisButton);
    cmdCancel = dialogButton(this, tr("Cancel"), QStringLiteral("cmdCancel"));
    auto *layout = new QGridLayout(this);
    layout->addWidget(lstEncodings, 0, 0, 3, 1);
    layout->addWidget(cmdOK, 0, 1);
    layout->addWidget(cmdCancel, 1, 1);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // A double click on an entry picks it and closes the dialog, as OK does.
    connect(lstEncodings, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

std::optional<EncodingChoice> frmEncoding::choose(
    const QString &title, const EncodedForm &current, QWidget *parent)
{
    frmEncoding dialog(title, current, parent);
    // OK without a selected row counts as a cancel, so the lookup below has a valid index.
    if (dialog.exec() != QDialog::Accepted || dialog.lstEncodings->currentRow() < 0)
        return std::nullopt;
    return dialog.m_choices.value(dialog.lstEncodings->currentRow());
}
