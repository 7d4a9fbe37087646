#pragma once

class QWidget;
struct LaunchActivation;

// Asks the window manager to bring the frame to the front, restored if it was minimized, with what the
// desktop gave the start that asked (an activation token, a startup id) to let it come. A modal dialog
// open over it comes in front of it and takes the focus.
void bringToFront(QWidget *frame, const LaunchActivation &activation);
