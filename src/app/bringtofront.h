#pragma once

class QWidget;
struct LaunchActivation;

// Asks the window manager to bring the frame to the front, restored if it was minimized, with what the
// desktop gave the start that asked (an activation token, a startup id) to let it come.
void bringToFront(QWidget *frame, const LaunchActivation &activation);
