/*
 * Fixes the shared frameset dialog to columns and returns its result.
 */
#include "frmframecol.h"

frmframecol::frmframecol(Prompts &prompts, QWidget *parent)
    : FramesetDialog(FramesetKind::Columns, prompts, parent)
{
}

QString frmframecol::Getframecoldata()
{
    return showForResult();
}
