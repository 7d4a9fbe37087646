#pragma once

// How the status area's progress bar shows one progress event of a browser.
struct ProgressBarState {
    int minimum = 0;
    int maximum = 0;
    int value = 0;
    bool visible = false;

    bool operator==(const ProgressBarState &) const = default;
};

// A progress of 0 counts as 1, and the bar shows only for other values while the status bar is shown.
// A value outside 0..maximum is left to the bar, which ignores it.
ProgressBarState progressBarState(int progress, int maximum, bool statusBarVisible);
