#pragma once

#include "prompts.h"

#include <QList>
#include <QQueue>

#include <functional>

// Prompts answered from a queue; records every question asked.
class ScriptedPrompts final : public Prompts {
public:
    QMessageBox::StandardButton message(QWidget *parent, const Message &message) override;
    QString saveFileName(QWidget *parent, const QString &initialName, const QString &filter) override;
    QString openFileName(QWidget *parent, const QString &initialName, const QString &filter) override;
    QString inputBox(
        QWidget *parent, const QString &prompt, const QString &title, const QString &defaultAnswer) override;
    std::optional<QColor> chooseColor(QWidget *parent, const QColor &initial) override;
    std::optional<QFont> chooseFont(QWidget *parent, const QFont &initial) override;

    struct FileQuestion {
        QString initialName;
        QString filter;
    };

    struct InputQuestion {
        QString prompt;
        QString title;
        QString defaultAnswer;
    };

    // Unanswered questions get the default button, or a cancelled dialog.
    QQueue<QMessageBox::StandardButton> buttonAnswers;
    QQueue<QString> fileAnswers;
    QQueue<QString> inputAnswers;
    QQueue<std::optional<QColor>> colorAnswers;
    QQueue<std::optional<QFont>> fontAnswers;
    QList<Message> messagesAsked;
    QList<FileQuestion> filesAsked;
    QList<InputQuestion> inputsAsked;
    QList<QColor> colorsAsked;
    QList<QFont> fontsAsked;
    // Called with each message before it is answered: what happens to the disk while the user reads.
    std::function<void(const Message &)> whileAsked;
    // Called while an input box, colour or font dialog is open, before it is answered: what happens to the
    // windows while the user types or picks.
    std::function<void()> whileAnswering;

private:
    QString answerFile(const QString &initialName, const QString &filter);
    void answering() const;
};
