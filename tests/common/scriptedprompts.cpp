#include "scriptedprompts.h"

QMessageBox::StandardButton ScriptedPrompts::message(QWidget *, const Message &message)
{
    messagesAsked.append(message);
    return buttonAnswers.isEmpty() ? message.defaultButton : buttonAnswers.dequeue();
}

QString ScriptedPrompts::saveFileName(QWidget *, const QString &initialName, const QString &filter)
{
    return answerFile(initialName, filter);
}

QString ScriptedPrompts::openFileName(QWidget *, const QString &initialName, const QString &filter)
{
    return answerFile(initialName, filter);
}

QString ScriptedPrompts::answerFile(const QString &initialName, const QString &filter)
{
    filesAsked.append({ initialName, filter });
    return fileAnswers.isEmpty() ? QString() : fileAnswers.dequeue();
}

std::optional<quint32> ScriptedPrompts::color(QWidget *, quint32 initial)
{
    colorsAsked.append(initial);
    return colorAnswers.isEmpty() ? std::nullopt : colorAnswers.dequeue();
}
