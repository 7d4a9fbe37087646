#pragma once

#include <QList>
#include <QString>

// The colours the Options dialog offers by name, in the order its colour lists show them.
struct NamedColor {
    QString name;
    quint32 value; // blue-green-red
};

const QList<NamedColor> &namedColors();

// The last item of each colour list: a colour of the user's own, chosen in the colour dialog.
inline const QString CustomColorName = QStringLiteral("Custom");

// The value of a colour name in any case; 0 (black) for a name that is not one of the named colours.
quint32 ColorFromName(const QString &name);
