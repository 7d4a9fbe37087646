#include "scriptedprompts.h"

QMessageBox::StandardButton ScriptedPrompts::message(QWidget *, const Message &message)
{
    messagesAsked.append(message);
    return buttonAnswers.isEmpty() ? message.defaultButton : buttonAnswers.dequeue();
}
