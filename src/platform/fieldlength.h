#pragma once

class QComboBox;
class QLineEdit;

// Qt cuts a one-line field's text at 32,767 characters without a word; ours hold whatever is typed or pasted.
void allowAnyLength(QLineEdit *field);
// The same for the text box of an editable combo box.
void allowAnyLength(QComboBox *combo);
