#pragma once

#include <QStringList>

class FrameService;
struct LaunchActivation;

enum class FrameRole {
    // A frame on this display took the pages: this start is done.
    HandedOver,
    // This start's frame answers later starts on this display.
    Serving,
    // No session bus, or it refused the name: a frame on its own, as if none ran.
    Alone,
};

// One frame per user and display. The first start takes the display's name; a later one hands its
// pages (and the line of the last one's caret) to the frame under it. When that frame is gone or gives no
// answer (ending, hung), the new start takes the name over, so later starts reach a frame that answers.
FrameRole meetRunningFrame(FrameService &service, const QString &serviceName, const QStringList &paths,
    int line, const LaunchActivation &activation, int timeoutMs);
