/*
 * Builds a fixed-height row of an icon, a read-only text field and a progress bar, with its sizes
 * converted from twips to pixels. The constructor does all the setting up; callers then change the
 * text and the bar through the accessors.
 */
#include "statusarea.h"

#include "fieldlength.h"
#include "fixedtexts.h"
#include "twips.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QStyle>

StatusArea::StatusArea(QWidget *parent)
    : QWidget(parent)
    , m_picture(new QLabel(this))
    , m_txtStatus(new QLineEdit(this))
    , m_pStatus(new QProgressBar(this))
{
    setObjectName(QStringLiteral("picStatus"));
    m_picture->setObjectName(QStringLiteral("Picture"));
    m_txtStatus->setObjectName(QStringLiteral("txtStatus"));
    m_pStatus->setObjectName(QStringLiteral("pStatus"));

    // One side serves both directions, so the icon stays square even where the two resolutions
    // differ.
    const int iconSide = twipsToPixelsX(this, 240);
    m_picture->setPixmap(QApplication::windowIcon().pixmap(iconSide, iconSide));
    m_picture->setFixedSize(iconSide, iconSide);
    m_picture->setAccessibleName(FixedTexts::ApplicationTitle);

    m_txtStatus->setReadOnly(true);
    // A browser's status can name a long address.
    allowAnyLength(m_txtStatus);
    m_txtStatus->setFrame(false);
    // Neither Tab nor a click can move the focus here from the window being edited.
    m_txtStatus->setFocusPolicy(Qt::NoFocus);
    m_txtStatus->setBackgroundRole(QPalette::Button);
    m_txtStatus->setAutoFillBackground(true);
    m_txtStatus->setAccessibleName(tr("Status"));
    m_txtStatus->setFixedHeight(twipsToPixelsY(this, 255));

    m_pStatus->setFixedSize(twipsToPixels(this, 1200, 255));
    m_pStatus->setTextVisible(false);
    m_pStatus->setAccessibleName(tr("Progress"));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(twipsToPixelsX(this, 50), 0, 0, 0);
    layout->addWidget(m_picture);
    // The stretch of 1 gives the text the width that the fixed-size icon and bar leave over.
    layout->addWidget(m_txtStatus, 1);
    layout->addWidget(m_pStatus);
    setFixedHeight(twipsToPixelsY(this, 375));
}
