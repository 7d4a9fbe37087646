/*
 * Converts the preferences to and from the twelve lines of the settings file. Reading starts from
 * a store of defaults and replaces a value only when its line parses and lies in range, so one bad
 * line never affects another. The position of a line is its only key, which ties the order in
 * toLines to the numbers in fromLines.
 */
#include "settingsstore.h"

#include <QRegularExpression>
#include <QStringList>

#include <optional>

namespace {

// The largest value of three 8-bit colour channels, 256 * 256 * 256 - 1.
constexpr quint32 MaxColor = 16777215;

std::optional<bool> parseBoolean(const QString &line)
{
    // The match is exact: "true" or "True " gives no value, and the default stays.
    if (line == u"True")
        return true;
    if (line == u"False")
        return false;
    return std::nullopt;
}

// A decimal integer: an optional "-" and digits, nothing else, within [low, high].
std::optional<qint64> parseInteger(const QString &line, qint64 low, qint64 high)
{
    // At most 18 digits are accepted, which always fit in 64 bits, so the conversion below cannot
    // overflow.
    static const QRegularExpression decimal(QStringLiteral("^-?[0-9]{1,18}$"));
    if (!decimal.match(line).hasMatch())
        return std::nullopt;
    const qint64 value = line.toLongLong();
    if (value < low || value > high)
        return std::nullopt;
    return value;
}

QString booleanText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

SettingsStore SettingsStore::fromLines(const QStringList &lines)
{
    SettingsStore store;
    // Numbers count from 1. A line past the end reads as empty, which both parsers reject.
    const auto line = [&lines](int number) { return number <= lines.size() ? lines[number - 1] : QString(); };
    const auto present = [&lines](int number) { return number <= lines.size(); };

    store.ShowStartUpScreen = parseBoolean(line(1)).value_or(store.ShowStartUpScreen);
    store.ShowToolbar = parseBoolean(line(2)).value_or(store.ShowToolbar);
    store.ShowStatusBar = parseBoolean(line(3)).value_or(store.ShowStatusBar);
    // Free text has no malformed form, so presence decides: an empty line here replaces the
    // default name, while an empty font name below does not.
    if (present(4))
        store.DefaultDocumentName = line(4);
    if (present(5) && !line(5).isEmpty())
        store.DefaultFontName = line(5);
    // A font size below one point cannot be shown.
    store.DefaultFontSize = qint16(parseInteger(line(6), 1, 32767).value_or(store.DefaultFontSize));
    store.TagsColor = quint32(parseInteger(line(7), 0, MaxColor).value_or(store.TagsColor));
    store.CommentsColor = quint32(parseInteger(line(8), 0, MaxColor).value_or(store.CommentsColor));
    store.DisableSyntaxHighlighting = parseBoolean(line(9)).value_or(store.DisableSyntaxHighlighting);
    if (present(10))
        store.DefaultBackGroundColor = line(10);
    store.ExitMode = qint32(parseInteger(line(11), 0, 3).value_or(store.ExitMode));
    if (present(12))
        store.SaveToFolder = line(12);
    return store;
}

SettingsLines SettingsStore::toLines() const
{
    // Keep this order in step with the line numbers in fromLines.
    return {
        booleanText(ShowStartUpScreen),
        booleanText(ShowToolbar),
        booleanText(ShowStatusBar),
        DefaultDocumentName,
        DefaultFontName,
        QString::number(DefaultFontSize),
        QString::number(TagsColor),
        QString::number(CommentsColor),
        booleanText(DisableSyntaxHighlighting),
        DefaultBackGroundColor,
        QString::number(ExitMode),
        SaveToFolder,
    };
}
