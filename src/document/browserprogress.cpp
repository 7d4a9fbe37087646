/*
 * Progress 0 becomes value 1, which also keeps the bar hidden.
 */
#include "browserprogress.h"

ProgressBarState progressBarState(int progress, int maximum, bool statusBarVisible)
{
    const int value = progress == 0 ? 1 : progress;
    return { 0, maximum, value, statusBarVisible && value != 1 };
}
