#pragma once

#include <functional>

class PreviewPane;
class QLineEdit;
class QProgressBar;
class QString;
class QWidget;
class frmMain;

// The controls of the frame's status area that a browser writes to.
struct StatusControls {
    QLineEdit *txtStatus = nullptr;
    QProgressBar *pStatus = nullptr;
    QWidget *StatusBar = nullptr;
};

// Shows a browser's events in the frame's status area: only the events of the active document
// window's browser, and only while that window shows its preview.
class PreviewStatus {
public:
    PreviewStatus(StatusControls controls, std::function<frmMain *()> activeWindow);

    void WebBrowser_StatusTextChange(const PreviewPane *browser, const QString &text);
    void WebBrowser_ProgressChange(const PreviewPane *browser, int progress, int maximum);
    void WebBrowser_NavigateComplete2(const PreviewPane *browser, const QString &address);
    void WebBrowser_NavigateError(const PreviewPane *browser, const QString &text);

    // The active window's browser while that window shows it; null otherwise.
    PreviewPane *shownPreview() const;
    const StatusControls &controls() const { return m_controls; }

private:
    bool actsFor(const PreviewPane *browser) const;

    StatusControls m_controls;
    std::function<frmMain *()> m_activeWindow;
};
