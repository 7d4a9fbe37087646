#pragma once

class QApplication;
struct AppContext;

// Start-up: the title, the settings, the frame; returns when the frame has closed.
int runTagwright(QApplication &app);

// The start-up steps short of the event loop, for the program and its tests.
void prepareApplication(QApplication &app);
void loadSettingsInto(AppContext &context);
