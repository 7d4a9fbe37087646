/*
 * Translates between the stored preferences, the values the Options dialog's controls hold, and
 * the text lines of the settings file. Loading goes through fromStore and writing through
 * applyLines. Both pass colours through ColorChoice as decimal text, so a colour without a name
 * survives the round trip. The lines carry no keys: the index in applyLines is what gives a value
 * its meaning. The font list is built separately, from the screen's families and the stored font.
 */
#include "optionschoices.h"

#include "colornames.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

QString booleanText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// Lines 7 and 8 when colouring is off: the colours written then, whatever the lists show.
const QString TagsColorWhenOff = QStringLiteral("8388608");
const QString CommentsColorWhenOff = QStringLiteral("32768");
const QString NoFolder = QStringLiteral("NONE");

} // namespace

ColorChoice ColorChoice::forValue(const QString &decimal)
{
    // Texts are compared, not numbers: "0255" does not match a colour of value 255, so it becomes
    // Custom and is written back as "0255".
    for (const NamedColor &color : namedColors()) {
        if (QString::number(color.value) == decimal)
            return { color.name, QString() };
    }
    return { CustomColorName, decimal };
}

QString ColorChoice::valueText() const
{
    return name == CustomColorName ? tag : QString::number(ColorFromName(name));
}

OptionsChoices OptionsChoices::fromStore(const SettingsStore &store)
{
    OptionsChoices choices;
    choices.startUpScreen = store.ShowStartUpScreen;
    choices.toolbar = store.ShowToolbar;
    choices.statusbar = store.ShowStatusBar;

    if (store.DefaultDocumentName == u"New Page") {
        choices.documentName = DocumentNameOption::NewPage;
    } else if (store.DefaultDocumentName == u"Untitled") {
        choices.documentName = DocumentNameOption::Untitled;
    } else {
        // The comparisons above are exact, so "untitled" or an empty name also lands here and
        // shows in the text box.
        choices.documentName = DocumentNameOption::Other;
        choices.documentNameText = store.DefaultDocumentName;
    }

    choices.fontName = store.DefaultFontName;
    choices.fontSize = QString::number(store.DefaultFontSize);
    choices.background = ColorChoice::forValue(store.DefaultBackGroundColor);
    choices.syntaxHighlighting = !store.DisableSyntaxHighlighting;
    choices.tags = ColorChoice::forValue(QString::number(store.TagsColor));
    choices.comments = ColorChoice::forValue(QString::number(store.CommentsColor));

    // Mode 0 leaves the exit option at None, and modes 1 and 2 leave the folder text empty. A
    // number outside 0 to 3, such as 7, loads as SaveAll and is written back as 3.
    switch (store.ExitMode) {
    case 0:
        choices.showExitScreen = true;
        break;
    case 1:
        choices.exitOption = ExitOption::SaveSavedBefore;
        break;
    case 2:
        choices.exitOption = ExitOption::DontSave;
        break;
    default:
        choices.exitOption = ExitOption::SaveAll;
        choices.saveTo = store.SaveToFolder;
        break;
    }
    return choices;
}

SettingsLines OptionsChoices::applyLines() const
{
    SettingsLines lines;
    lines[0] = booleanText(startUpScreen);
    lines[1] = booleanText(toolbar);
    lines[2] = booleanText(statusbar);
    switch (documentName) {
    case DocumentNameOption::NewPage:
        lines[3] = QStringLiteral("New Page");
        break;
    case DocumentNameOption::Untitled:
        lines[3] = QStringLiteral("Untitled");
        break;
    case DocumentNameOption::Other:
        lines[3] = documentNameText;
        break;
    }
    lines[4] = fontName;
    lines[5] = fontSize;
    lines[6] = syntaxHighlighting ? tags.valueText() : TagsColorWhenOff;
    lines[7] = syntaxHighlighting ? comments.valueText() : CommentsColorWhenOff;
    // The file stores the opposite of the check box: ticked writes "False", as the stored
    // preference is to disable colouring.
    lines[8] = booleanText(!syntaxHighlighting);
    lines[9] = background.valueText();
    if (showExitScreen) {
        lines[10] = QStringLiteral("0");
        lines[11] = NoFolder;
    } else if (exitOption == ExitOption::DontSave) {
        lines[10] = QStringLiteral("2");
        lines[11] = NoFolder;
    } else if (exitOption == ExitOption::SaveSavedBefore) {
        lines[10] = QStringLiteral("1");
        lines[11] = NoFolder;
    } else {
        // This branch takes None as well as SaveAll: after mode 0 is loaded, clearing the exit
        // screen box without choosing an option writes 3 and the folder text.
        lines[10] = QStringLiteral("3");
        lines[11] = saveTo;
    }
    return lines;
}

QStringList fontChoices(const QStringList &screenFonts, const QString &storedFont)
{
    // A family that several foundries make is listed once a foundry, as "C059 [urw]"; the family's name
    // alone finds it, whoever made it.
    static const QRegularExpression foundry(QStringLiteral(" \\[[^\\]]*\\]$"));
    QStringList fonts;
    for (const QString &font : screenFonts)
        fonts.append(QString(font).remove(foundry));
    if (!storedFont.isEmpty())
        fonts.append(storedFont);
    // Duplicates can only be found once the foundries are gone: "C059 [urw]" and "C059" are then
    // equal, and a stored "C059" adds no second entry.
    fonts.removeDuplicates();
    std::sort(fonts.begin(), fonts.end(),
        [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return fonts;
}
