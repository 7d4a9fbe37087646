#pragma once

class QString;
class QWidget;

// On X11, lets the frame answer a later launch as the desktop's startup notification has it: the frame
// is marked as the launch's window, asked to the front with the time of the user's action that
// launched (so that the window manager's focus-stealing prevention lets it come), and the launch's
// feedback ends. False, with nothing sent, when this process does not show on X11 or there is no id.
bool answerX11Launch(QWidget *frame, const QString &startupId);
