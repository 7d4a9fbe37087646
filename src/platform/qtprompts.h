#pragma once

#include "prompts.h"

// Prompts answered by the user through Qt's standard dialogs.
class QtPrompts final : public Prompts
{
public:
    QMessageBox::StandardButton message(QWidget *parent, const Message &message) override;
};
