#pragma once

#include <QStringList>

class QApplication;
struct AppContext;
struct LaunchActivation;

// Start-up: the title, the settings, the frame; returns when the frame has closed. The activation is
// what the desktop gave this start, read before the application existed; the arguments are argumentsOf's.
int runTagwright(QApplication &app, const LaunchActivation &activation, const QStringList &arguments);

// The start-up steps short of the event loop, for the program and its tests.
void prepareApplication(QApplication &app);
void loadSettingsInto(AppContext &context);
