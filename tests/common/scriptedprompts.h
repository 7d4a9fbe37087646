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
    std::optional<quint32> color(QWidget *parent, quint32 initial) override;

    struct FileQuestion
    {
        QString initialName;
        QString filter;
    };

    // Unanswered questions get the default button, or a cancelled file or colour dialog.
    QQueue<QMessageBox::StandardButton> buttonAnswers;
    QQueue<QString> fileAnswers;
    // A colour, or nothing for a cancelled colour dialog.
    QQueue<std::optional<quint32>> colorAnswers;
    QList<Message> messagesAsked;
    QList<FileQuestion> filesAsked;
    // The colour each colour dialog started at.
    QList<quint32> colorsAsked;

private:
    QString answerFile(const QString &initialName, const QString &filter);
};
