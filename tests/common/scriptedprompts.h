#pragma once

#include "prompts.h"

#include <QList>
#include <QQueue>

// Prompts answered from a queue; records every question asked.
class ScriptedPrompts final : public Prompts
{
public:
    QMessageBox::StandardButton message(QWidget *parent, const Message &message) override;
    QString saveFileName(QWidget *parent, const QString &initialName, const QString &filter) override;
    QString openFileName(QWidget *parent, const QString &initialName, const QString &filter) override;

    struct FileQuestion
    {
        QString initialName;
        QString filter;
    };

    // Unanswered questions get the default button, or a cancelled file dialog.
    QQueue<QMessageBox::StandardButton> buttonAnswers;
    QQueue<QString> fileAnswers;
    QList<Message> messagesAsked;
    QList<FileQuestion> filesAsked;

private:
    QString answerFile(const QString &initialName, const QString &filter);
};
