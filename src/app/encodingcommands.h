#pragma once

#include <functional>

class QWidget;
class frmMain;
struct AppContext;

// The frame's Reopen with Encoding and Save with Encoding, on the active document window.
class EncodingCommands {
public:
    // save is the frame's Save of a window.
    EncodingCommands(AppContext &context, std::function<bool(frmMain *)> save, QWidget *frame);

    // Reads the page's file again in an encoding the user chooses, asking first when it has changes.
    void reopenWithEncoding(frmMain *window);
    // Saves the page in an encoding the user chooses, and the next saves too; the characters that encoding
    // cannot hold are told before anything is written, and a <meta> charset that then disagrees.
    void saveWithEncoding(frmMain *window);

private:
    AppContext &m_context;
    std::function<bool(frmMain *)> m_save;
    QWidget *m_frame;
};
