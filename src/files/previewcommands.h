#pragma once

#include "frameinterface.h"
#include "previewstatus.h"

#include <QList>
#include <QMetaObject>
#include <QObject>

#include <functional>

class DocumentCommands;
class PreviewPane;
class frmMain;
struct AppContext;

// What the preview needs of the frame that holds the document windows.
struct PreviewFrame {
    std::function<frmMain *()> activeWindow;
    std::function<PreviewButtonMode()> previewButtonMode;
    std::function<void(PreviewButtonMode)> setPreviewButtonMode;
    StatusControls status;
};

// The frame's Preview button and browser commands, on its active document window; the status area
// follows that window's browser.
class PreviewCommands final : public QObject {
    Q_OBJECT

public:
    PreviewCommands(AppContext &context, DocumentCommands &documentCommands, PreviewFrame frame,
        QObject *parent = nullptr);

    // Switches the active window between its editor and its preview, as the Preview button's face says.
    void TogglePreview();
    // Each acts only while the active window shows its preview, and says nothing when it cannot.
    void Back();
    void Forward();
    void Stop();
    void Refresh();

    // Listens to this window's browser and no other; the frame calls it whenever its active window changes.
    void followWindow(frmMain *window);
    // The handlers of the browser's events, which the followed browser's signals call.
    PreviewStatus &status() { return m_status; }

private:
    void showPreview(frmMain *window);
    void showEditor(frmMain *window);
    // Points the browser at the page and returns the status text that says so.
    QString showPage(frmMain *window, PreviewPane *pane);
    // Shows in the pane why there is no page, and returns it for the status.
    static QString showReason(PreviewPane *pane, const QString &reason);

    AppContext &m_context;
    DocumentCommands &m_documentCommands;
    PreviewFrame m_frame;
    PreviewStatus m_status;
    QList<QMetaObject::Connection> m_browserConnections;
};
