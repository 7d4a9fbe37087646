#include "linestart.h"

#include "richtextbox.h"

int lineStart(const QString &text, int line)
{
    qsizetype start = 0;
    // A line of 1 or less takes no step and gives 0.
    for (int current = 1; current < line; ++current) {
        const qsizetype lineBreak = text.indexOf(u'\n', start);
        if (lineBreak < 0)
            break;
        start = lineBreak + 1;
    }
    return int(start);
}

void goToLine(RichTextBox &editor, int line)
{
    editor.setSelStart(lineStart(editor.Text(), line));
    editor.centerCaret();
}
