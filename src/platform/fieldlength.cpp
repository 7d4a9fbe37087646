/*
 * Lifts the length limit of one-line text fields.
 */
#include "fieldlength.h"

#include <QComboBox>
#include <QLineEdit>

#include <limits>

void allowAnyLength(QLineEdit *field)
{
    field->setMaxLength(std::numeric_limits<int>::max());
}

void allowAnyLength(QComboBox *combo)
{
    // Null unless the combo box is editable.
    if (QLineEdit *field = combo->lineEdit())
        allowAnyLength(field);
}
