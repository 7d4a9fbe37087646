#include "frmwindows.h"

#include "appcontext.h"
#include "dialogbuttons.h"
#include "frmmain.h"
#include "prompts.h"
#include "screencentring.h"
#include "twips.h"
#include "windowforward.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>

namespace {

// Where OK goes when nothing is selected: normally the earliest opened document window still open.
constexpr int PositionWithoutSelection = 1;

} // namespace

void frmWindows::run(AppContext &context, QWidget *parent)
{
    frmWindows dialog(context, parent);
    // The dialog opens only when at least one window was listed; otherwise the message has already
    // been shown.
    if (dialog.Form_Load())
        dialog.exec();
}

frmWindows::frmWindows(AppContext &context, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
    , m_context(context)
{
    setObjectName(QStringLiteral("frmWindows"));
    setWindowTitle(tr("GoTo Window"));
    setModal(true);

    List = new QListWidget(this);
    List->setObjectName(QStringLiteral("List"));
    List->setAccessibleName(tr("Windows"));
    lstIndex = new QListWidget(this);
    lstIndex->setObjectName(QStringLiteral("lstIndex"));
    lstIndex->hide();
    cmdOK = dialogButton(this, tr("OK"), QStringLiteral("cmdOK"), EnterPresses::ThisButton);
    cmdCancel = dialogButton(this, tr("Cancel"), QStringLiteral("cmdCancel"));

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(List, 1);
    layout->addLayout(buttonColumn({ cmdOK, cmdCancel }));
    setFixedSize(twipsToPixels(this, 5655, 3015).expandedTo(sizeHint()));
    ScreenCentring::keepCentred(this);

    connect(cmdOK, &QPushButton::clicked, this, &frmWindows::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmWindows::cmdCancel_Click);
    m_context.loadedWindows.load(this);
}

frmWindows::~frmWindows()
{
    m_context.loadedWindows.unload(this);
}

bool frmWindows::Form_Load()
{
    // Every loaded window is looked at, so any number of other dialogs loaded hides no document window.
    const QList<QWidget *> loaded = m_context.loadedWindows.windows();
    // The position counts the other loaded windows too: with documents at positions 1 and 3, the
    // rows hold "1" and "3", and choosing the second row gives target 3.
    for (qsizetype position = 0; position < loaded.size(); ++position) {
        if (const auto *window = qobject_cast<const frmMain *>(loaded[position])) {
            List->addItem(window->caption());
            // Added in step with the caption, because cmdOK_Click reads both lists by the same
            // row.
            lstIndex->addItem(QString::number(position));
        }
    }
    if (List->count() > 0)
        return true;
    Prompts::Message message;
    message.text = tr("There are no open windows to go to.");
    message.title = tr("Error");
    m_context.prompts.message(parentWidget(), message);
    return false;
}

void frmWindows::cmdOK_Click()
{
    int target = PositionWithoutSelection;
    const QList<QListWidgetItem *> selected = List->selectedItems();
    if (!selected.isEmpty()) {
        // The first window of that caption, also when a later one of the same caption was chosen.
        const QString caption = selected.first()->text();
        for (int row = 0; row < List->count(); ++row) {
            if (List->item(row)->text() == caption) {
                target = lstIndex->item(row)->text().toInt();
                break;
            }
        }
    }
    hide();
    // Anything but a document window at that position, such as the Find dialog, is left alone.
    if (auto *window = qobject_cast<frmMain *>(m_context.loadedWindows.windows().value(target)))
        bringWindowForward(window);
    accept();
}

void frmWindows::cmdCancel_Click()
{
    reject();
}
