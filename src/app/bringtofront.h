#pragma once

class QString;
class QWidget;

// Asks the window manager to bring the frame to the front, restored if it was minimized, with the
// activation token of the start that asked when the desktop gave it one.
void bringToFront(QWidget *frame, const QString &activationToken);
