/*
 * Fixes the shared frameset dialog to rows and returns its result.
 */
#include "frmframerow.h"

frmframerow::frmframerow(Prompts &prompts, QWidget *parent)
    : FramesetDialog(FramesetKind::Rows, prompts, parent)
{
}

QString frmframerow::Getframerowdata()
{
    return showForResult();
}
