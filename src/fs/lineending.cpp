#include "lineending.h"

LineEnding detectLineEnding(const QString &fileText)
{
    const qsizetype lineFeed = fileText.indexOf(u'\n');
    if (lineFeed < 0)
        return LineEnding::CrLf;
    return lineFeed > 0 && fileText[lineFeed - 1] == u'\r' ? LineEnding::CrLf : LineEnding::Lf;
}

QString toFileText(const QString &editorText, LineEnding ending)
{
    if (ending == LineEnding::Lf)
        return editorText;
    QString text = editorText;
    return text.replace(u'\n', QStringLiteral("\r\n"));
}
