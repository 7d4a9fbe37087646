#pragma once

#include <QObject>
#include <QString>

class FrameInterface;
class QAction;
class frmMain;

// The frame's Live Preview command: switches the active document window's live preview on or off. Its
// check mark shows whether the active window has it on.
class LivePreviewCommand final : public QObject {
    Q_OBJECT

public:
    LivePreviewCommand(FrameInterface &frame, const QString &programFolder, QObject *parent = nullptr);

    void toggle();
    // The frame calls it whenever its active window changes.
    void followWindow(const frmMain *window);

private:
    FrameInterface &m_frame;
    QString m_programFolder;
    QAction *m_action;
};
