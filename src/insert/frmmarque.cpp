/*
 * Builds the content of a marquee in one modal dialog and hands back the direction beside it. The
 * text and image buttons swap two sets of controls that share one grid, while the direction
 * buttons write their value into m_direction as they are pressed. Insert turns the visible set
 * into the result, and GetMarquedata returns that and copies the direction out once the dialog has
 * closed.
 */
#include "frmmarque.h"

#include "mediabuilders.h"
#include "screencentring.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Lists both kinds of image, from the first press on.
const QString ImageFilter = QStringLiteral("All image file,(*.jpg,*.gif)|*.jpg;*.gif");

// The values the page's direction attribute takes, whatever the captions of their buttons read.
const QString Left = QStringLiteral("Left");
const QString Right = QStringLiteral("Right");
const QString Up = QStringLiteral("Up");
const QString Down = QStringLiteral("Down");

// Lays the widgets side by side in a row of its own, so that a whole set of option buttons can go
// into the form as one field. The layout makes the new row widget their Qt parent.
QWidget *rowOf(QWidget *parent, const QList<QWidget *> &widgets)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget *widget : widgets)
        layout->addWidget(widget);
    // The stretch takes the spare width, which keeps the buttons together at the left.
    layout->addStretch(1);
    return row;
}

} // namespace

frmMarque::frmMarque(Prompts &prompts, QWidget *parent)
    : InsertionDialog(parent, QStringLiteral("frmMarque"), tr("Form1"), tr("Insert Marquee"))
    , opttxt(newOption(tr("Insert Text"), QStringLiteral("opttxt")))
    , optimg(newOption(tr("Insert Image"), QStringLiteral("optimg")))
    , Option1(newOption(tr("Left"), QStringLiteral("Option1")))
    , Option2(newOption(tr("Right"), QStringLiteral("Option2")))
    , Option3(newOption(tr("Up"), QStringLiteral("Option3")))
    , Option4(newOption(tr("Down"), QStringLiteral("Option4")))
    , Text1(newTextBox(QStringLiteral("Text1")))
    , txturl(newLineEdit(QStringLiteral("txturl")))
    , selimg(newButton(tr("Select Image"), QStringLiteral("selimg")))
    , lblwd(new QLabel(tr("Width"), this))
    , txtwd(newLineEdit(QStringLiteral("txtwd"), QStringLiteral("125")))
    , lblhg(new QLabel(tr("Height"), this))
    , txthg(newLineEdit(QStringLiteral("txthg"), QStringLiteral("125")))
    , Command1(newButton(tr("Insert"), QStringLiteral("Command1")))
    , Command2(newButton(tr("Close"), QStringLiteral("Command2")))
    , m_prompts(prompts)
    , m_direction(Left)
{
    ScreenCentring::keepCentred(this);
    // Two sets of option buttons in one window: each set is exclusive on its own, and each starts with its
    // first.
    auto *content = new QButtonGroup(this);
    content->addButton(opttxt);
    content->addButton(optimg);
    opttxt->setChecked(true);
    auto *directions = new QButtonGroup(this);
    for (QRadioButton *option : { Option1, Option2, Option3, Option4 })
        directions->addButton(option);
    // This check comes before the toggled signals are connected, so it does not reach the lambda
    // below; m_direction already holds Left from the initialiser list.
    Option1->setChecked(true);
    const QList<QPair<QRadioButton *, QString>> values { { Option1, Left }, { Option2, Right },
        { Option3, Up }, { Option4, Down } };
    for (const auto &[option, value] : values) {
        // One press toggles two buttons, the old one off and the new one on. Only the one switched
        // on may write, or the old value could overwrite the new one.
        connect(option, &QRadioButton::toggled, this, [this, value](bool checked) {
            if (checked)
                m_direction = value;
        });
    }

    addRow(rowOf(this, { opttxt, optimg }));
    addRow(rowOf(this, { Option1, Option2, Option3, Option4 }));
    // The text box and the image controls share one place, sized for the larger, so that the fixed border
    // holds both views.
    auto *view = new QWidget(this);
    auto *viewLayout = new QGridLayout(view);
    viewLayout->setContentsMargins(0, 0, 0, 0);
    // The text box covers the whole grid of three rows and four columns. The image controls lie in
    // the same cells: path and button in row 0, width and height in row 1, with row 2 taking the
    // spare height.
    viewLayout->addWidget(Text1, 0, 0, 3, 4);
    viewLayout->addWidget(txturl, 0, 0, 1, 3);
    viewLayout->addWidget(selimg, 0, 3);
    viewLayout->addWidget(lblwd, 1, 0);
    viewLayout->addWidget(txtwd, 1, 1);
    viewLayout->addWidget(lblhg, 1, 2);
    viewLayout->addWidget(txthg, 1, 3);
    viewLayout->setRowStretch(2, 1);
    for (QWidget *control : QList<QWidget *> { Text1, txturl, selimg, lblwd, txtwd, lblhg, txthg }) {
        QSizePolicy policy = control->sizePolicy();
        // A hidden widget normally gives up its place in the layout. Keeping it means the size of
        // the view does not change when showContentControls swaps the two sets.
        policy.setRetainSizeWhenHidden(true);
        control->setSizePolicy(policy);
    }
    addRow(view);
    addButtons({ Command1, Command2 });
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    Command1->setDefault(true);
    // Run once by hand, since opttxt was checked before its signal was connected; without it both
    // sets would show on top of each other at first.
    showContentControls();

    // Listening to opttxt is enough: its group is exclusive, so pressing optimg switches opttxt
    // off and raises the same signal.
    connect(opttxt, &QRadioButton::toggled, this, &frmMarque::showContentControls);
    connect(selimg, &QPushButton::clicked, this, [this] { chooseFileInto(m_prompts, txturl, ImageFilter); });
    connect(Command1, &QPushButton::clicked, this, &frmMarque::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

QString frmMarque::GetMarquedata(QString &direction)
{
    m_direction = Left;
    const QString result = showForResult();
    // Read only after the modal loop has ended, because the option buttons change m_direction
    // while the dialog is open.
    direction = m_direction;
    return result;
}

void frmMarque::showContentControls()
{
    const bool text = opttxt->isChecked();
    Text1->setVisible(text);
    for (QWidget *control : QList<QWidget *> { selimg, txturl, lblwd, txtwd, lblhg, txthg })
        control->setVisible(!text);
}

void frmMarque::Command1_Click()
{
    // Only the visible set counts; what was typed into the hidden one is left out. An empty result
    // looks the same to mnumarque_Click as a cancelled dialog, and nothing is inserted.
    finish(opttxt->isChecked() ? typedText(Text1)
                               : marqueeImageText(txturl->text(), txtwd->text(), txthg->text()));
}
