#pragma once

#include "caretplace.h"
#include "documentfile.h"

#include <QMetaObject>
#include <QObject>

class QLabel;
class QStatusBar;
class frmMain;

// The texts of the status bar's panels: "Ln 12, Col 5"; "UTF-8 · CRLF", "Windows-1252 · mixed".
QString caretPlaceText(CaretPlace place);
QString encodingName(const EncodedForm &form);
QString fileFormatText(const FileFormat &format);

// The status bar's permanent panels on the right: the caret's line and column and the page's encoding and
// line ends, for the active document window; empty while none is open.
class StatusPanels final : public QObject {
    Q_OBJECT

public:
    explicit StatusPanels(QStatusBar *statusBar);

    void followWindow(frmMain *window);
    // The format may have changed without a word (a save writes the lines' endings).
    void showFormat();
    QLabel *caretPanel() const { return m_caret; }
    QLabel *formatPanel() const { return m_format; }

private:
    void showCaret();

    QLabel *m_caret;
    QLabel *m_format;
    frmMain *m_window = nullptr;
    QList<QMetaObject::Connection> m_connections;
};
