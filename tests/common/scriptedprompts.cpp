/*
 * Each prompt records its question before answering, then takes the next queued answer or falls
 * back to a default. Messages run whileAsked, and input, colour and font dialogs run
 * whileAnswering; the two file dialogs run no hook.
 */
#include "scriptedprompts.h"

QMessageBox::StandardButton ScriptedPrompts::message(QWidget *, const Message &message)
{
    messagesAsked.append(message);
    if (whileAsked)
        whileAsked(message);
    // The queue is read after the hook has run, so a hook may still queue the answer to the very
    // message it was called with.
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

QString ScriptedPrompts::inputBox(
    QWidget *, const QString &prompt, const QString &title, const QString &defaultAnswer)
{
    inputsAsked.append({ prompt, title, defaultAnswer });
    answering();
    return inputAnswers.isEmpty() ? QString() : inputAnswers.dequeue();
}

std::optional<QColor> ScriptedPrompts::chooseColor(QWidget *, const QColor &initial)
{
    colorsAsked.append(initial);
    answering();
    // A queued empty optional cancels this one dialog, just as an empty queue does.
    return colorAnswers.isEmpty() ? std::nullopt : colorAnswers.dequeue();
}

std::optional<QFont> ScriptedPrompts::chooseFont(QWidget *, const QFont &initial)
{
    fontsAsked.append(initial);
    answering();
    return fontAnswers.isEmpty() ? std::nullopt : fontAnswers.dequeue();
}

void ScriptedPrompts::answering() const
{
    if (whileAnswering)
        whileAnswering();
}
