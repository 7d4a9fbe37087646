/*
 * Changes the encoding of a page in either direction: it decodes the page's file again, or writes
 * the page's text out in another encoding. Both commands let the user choose through the same
 * dialog, starting from the document's present encoding, and do nothing when there is no window or
 * no choice. Questions that can stop a command come before the document is changed. Saving itself
 * is left to the callback given at construction.
 */
#include "encodingcommands.h"

#include "appcontext.h"
#include "frmencoding.h"
#include "frmmain.h"
#include "prompts.h"
#include "richtextbox.h"

#include <QObject>

namespace {

// The characters an encoding lacks that a question lists.
constexpr int ListedCharacters = 5;

// Gives one line for each character, with its code point in upper-case hexadecimal padded to at
// least four digits: é gives U+00E9 and € gives U+20AC, while a longer code point keeps its five
// or six digits.
QString characterList(const QList<UnencodableCharacter> &characters)
{
    QStringList lines;
    for (const UnencodableCharacter &each : characters)
        lines << QObject::tr("line %1: %2 (U+%3)")
                     .arg(each.line)
                     .arg(each.character)
                     .arg(QString::number(each.character.toUcs4().value(0), 16)
                              .toUpper()
                              .rightJustified(4, u'0'));
    return lines.join(u'\n');
}

} // namespace

EncodingCommands::EncodingCommands(AppContext &context, std::function<bool(frmMain *)> save, QWidget *frame)
    : m_context(context)
    , m_save(std::move(save))
    , m_frame(frame)
{
}

void EncodingCommands::reopenWithEncoding(frmMain *window)
{
    if (!window)
        return;
    const QString title = QObject::tr("Reopen with Encoding");
    Document &document = window->document();
    if (!document.SavedBefore()) {
        m_context.prompts.message(
            m_frame, { QObject::tr("%1 has no file to read again.").arg(window->caption()), title });
        return;
    }
    const std::optional<EncodingChoice> choice
        = frmEncoding::choose(title, document.format().encoding, m_frame);
    if (!choice)
        return;
    // Asked only after the choice, because the question names the chosen encoding. No is the
    // default, and any answer but Yes keeps the changes.
    if (!document.Saved()) {
        Prompts::Message question { QObject::tr("%1 has changes that are not saved. Reading it again as %2 "
                                                "discards them. Read it again?")
                                        .arg(window->caption(), choice->name),
            title, QMessageBox::Yes | QMessageBox::No, QMessageBox::No, QMessageBox::Question };
        if (m_context.prompts.message(m_frame, question) != QMessageBox::Yes)
            return;
    }
    QString error;
    // The file is read completely before the document is loaded, so a failed read leaves the open
    // page and its changes as they were.
    const std::optional<DocumentFile> read
        = readDocumentFile(m_context.fileSystem, document.SavedBeforePath(), &error, nullptr, choice->form());
    if (!read) {
        m_context.prompts.message(m_frame,
            { QObject::tr("%1 cannot be read as %2. %3").arg(document.SavedBeforePath(), choice->name, error),
                title, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Warning });
        return;
    }
    // Taken before the load replaces the text. The new decoding may give fewer characters, so the
    // caret is limited to the new length: 500 becomes 300 in a text of 300.
    const int caret = window->editor()->SelStart();
    document.load(
        { read->text, document.SavedBeforePath(), read->format, true }, qMin(caret, int(read->text.size())));
}

void EncodingCommands::saveWithEncoding(frmMain *window)
{
    if (!window)
        return;
    const QString title = QObject::tr("Save with Encoding");
    Document &document = window->document();
    const std::optional<EncodingChoice> choice
        = frmEncoding::choose(title, document.format().encoding, m_frame);
    if (!choice)
        return;
    const EncodedForm form = choice->form();
    const QString text = window->editor()->Text();
    // Before anything is written: what the encoding cannot hold, and what the page says of itself.
    const QList<UnencodableCharacter> lacking = unencodableCharacters(text, form, ListedCharacters + 1);
    if (!lacking.isEmpty()) {
        QString list = characterList(lacking.mid(0, ListedCharacters));
        if (lacking.size() > ListedCharacters)
            list += QStringLiteral("\n…");
        Prompts::Message question { QObject::tr("%1 cannot hold these characters of %2:\n%3\n\nWrite them as "
                                                "character references, such as &#8364; for €?")
                                        .arg(choice->name, window->caption(), list),
            title, QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel, QMessageBox::Warning };
        // Cancelling here leaves the document's encoding unchanged, as it is set only further
        // down.
        if (m_context.prompts.message(m_frame, question) != QMessageBox::Yes)
            return;
    }
    // This only informs the user; the save goes on whatever the page declares.
    const QByteArray declared = disagreeingDeclaration(text, form);
    if (!declared.isEmpty())
        m_context.prompts.message(m_frame,
            { QObject::tr(
                  "The page declares the charset \"%1\" in its <meta>, which is not %2, the encoding it "
                  "is now written in. The declaration is left as it is.")
                    .arg(QString::fromLatin1(declared), choice->name),
                title });
    // Set before the save, since the callback receives only the window and no encoding.
    document.setEncoding(form);
    m_save(window);
}
