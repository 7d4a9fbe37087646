#pragma once

#include "framesetdialog.h"

// The frameset divided into columns.
class frmframecol final : public FramesetDialog {
    Q_OBJECT

public:
    frmframecol(Prompts &prompts, QWidget *parent);

    // Shows the dialog; the frameset Insert built, or an empty text.
    QString Getframecoldata();
};
