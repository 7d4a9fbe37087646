#pragma once

#include "prompts.h"

#include <QList>
#include <QQueue>

// Prompts answered from a queue; records every question asked.
class ScriptedPrompts final : public Prompts
{
public:
    QMessageBox::StandardButton message(QWidget *parent, const Message &message) override;

    QQueue<QMessageBox::StandardButton> buttonAnswers;
    QList<Message> messagesAsked;
};
