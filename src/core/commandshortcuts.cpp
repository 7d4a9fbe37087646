#include "commandshortcuts.h"

QList<QKeySequence> commandShortcuts(FrameCommand command)
{
    // Close has none of its own: the document window's Close key (Ctrl+W) is its window menu's, which
    // goes through the close box and so through Close; a second one would make the key ambiguous.
    switch (command) {
    case FrameCommand::NewDialog:
        return { QKeySequence::New };
    case FrameCommand::OpenDialog:
        return { QKeySequence::Open };
    case FrameCommand::Save:
        return { QKeySequence::Save };
    case FrameCommand::SaveAs:
        return { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S) };
    case FrameCommand::Exit:
        return { QKeySequence(Qt::CTRL | Qt::Key_Q) };
    case FrameCommand::Undo:
        return { QKeySequence::Undo };
    case FrameCommand::Redo:
        return { QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) };
    case FrameCommand::Cut:
        return { QKeySequence::Cut };
    case FrameCommand::Copy:
        return { QKeySequence::Copy };
    case FrameCommand::Paste:
        return { QKeySequence::Paste };
    case FrameCommand::SelectAll:
        return { QKeySequence::SelectAll };
    case FrameCommand::Find:
        return { QKeySequence::Find };
    case FrameCommand::Back:
        return { QKeySequence(Qt::ALT | Qt::Key_Left) };
    case FrameCommand::Forward:
        return { QKeySequence(Qt::ALT | Qt::Key_Right) };
    case FrameCommand::Refresh:
        return { QKeySequence(Qt::Key_F5) };
    default:
        return {};
    }
}
