/*
 * Holds the fixed colour table and looks values up in it by name.
 */
#include "colornames.h"

const QList<NamedColor> &namedColors()
{
    // A value is blue * 65536 + green * 256 + red: 8388608 is 128 * 65536, a half-bright blue. The
    // list is built on the first call and lives until the program ends, so references to it stay
    // valid.
    static const QList<NamedColor> colors {
        { QStringLiteral("Black"), 0 },
        { QStringLiteral("Maroon"), 128 },
        { QStringLiteral("Green"), 32768 },
        { QStringLiteral("Olive"), 32896 },
        { QStringLiteral("Navy"), 8388608 },
        { QStringLiteral("Purple"), 8388736 },
        { QStringLiteral("Teal"), 8421376 },
        { QStringLiteral("Gray"), 8421504 },
        { QStringLiteral("Silver"), 12632256 },
        { QStringLiteral("Red"), 255 },
        { QStringLiteral("Lime"), 65280 },
        { QStringLiteral("Yellow"), 65535 },
        { QStringLiteral("Blue"), 16711680 },
        { QStringLiteral("Fuschia"), 16711935 },
        { QStringLiteral("Aqua"), 16776960 },
        { QStringLiteral("White"), 16777215 },
    };
    return colors;
}

quint32 ColorFromName(const QString &name)
{
    for (const NamedColor &color : namedColors()) {
        if (name.compare(color.name, Qt::CaseInsensitive) == 0)
            return color.value;
    }
    // "Custom" ends here too, so the result alone cannot tell it from "Black".
    return 0;
}
