#pragma once

#include "framesetdialog.h"

// The frameset divided into rows.
class frmframerow final : public FramesetDialog {
    Q_OBJECT

public:
    frmframerow(Prompts &prompts, QWidget *parent);

    // Shows the dialog; the frameset Insert built, or an empty text.
    QString Getframerowdata();
};
