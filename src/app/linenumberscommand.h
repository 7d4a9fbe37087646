#pragma once

#include <QObject>

class FrameInterface;
class Preferences;
class QAction;

// The frame's Line Numbers command: shows or hides the line numbers of every document window, now and
// for the ones opened later, as the preferences keep it ("Editing/lineNumbers", off at first).
class LineNumbersCommand final : public QObject {
    Q_OBJECT

public:
    LineNumbersCommand(FrameInterface &frame, Preferences &preferences, QObject *parent = nullptr);

    bool isOn() const { return m_on; }
    void toggle();

private:
    void applyToAll();

    FrameInterface &m_frame;
    Preferences &m_preferences;
    QAction *m_action;
    bool m_on;
};
