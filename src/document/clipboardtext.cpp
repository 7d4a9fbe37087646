/*
 * Converts text between the editor's form and the outside form with StandIns: restoreReserved on
 * the way out, hideReserved on the way in.
 */
#include "clipboardtext.h"

#include "standins.h"

#include <QApplication>

void putOnClipboard(const QString &editorText, QClipboard::Mode mode)
{
    QApplication::clipboard()->setText(StandIns::restoreReserved(editorText), mode);
}

QString editorTextFrom(const QString &outsideText)
{
    return StandIns::hideReserved(outsideText);
}

QString editorTextFromClipboard(QClipboard::Mode mode)
{
    return editorTextFrom(QApplication::clipboard()->text(mode));
}
