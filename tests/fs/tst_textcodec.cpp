#include "charsetdeclaration.h"
#include "standins.h"
#include "textcodec.h"

#include <QTest>

// Test columns hold only types known to Qt's meta-type system, and the macro has to stand outside
// any namespace.
Q_DECLARE_METATYPE(EncodedForm)

namespace {

// The name is given only with TextEncoding::Declared. A page that declares utf-8 or iso-8859-1 is
// expected to come out with that encoding and an empty name.
EncodedForm formOf(TextEncoding encoding, bool hasBom = false, const QByteArray &declaredName = {})
{
    return EncodedForm { encoding, hasBom, declaredName };
}

// One character for each byte, in order. A literal with a NUL in it must be passed with its
// length, since the view would otherwise end there.
QString standIns(QByteArrayView bytes)
{
    QString text;
    // char may be signed: without the cast 0x93 could arrive as -109.
    for (char byte : bytes)
        text += StandIns::forByte(uchar(byte));
    return text;
}

// Copies the code units as they lie in memory, so it counts on a little-endian machine. size()
// counts units of 2 bytes, not characters: an emoji gives 4 bytes.
QByteArray utf16Le(const QString &text)
{
    return QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

// Turns little-endian UTF-16 into big-endian on its own copy of the bytes: 0A 0D becomes 0D 0A. An
// odd last byte stays where it is.
QByteArray swappedPairs(QByteArray bytes)
{
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        std::swap(bytes[i], bytes[i + 1]);
    return bytes;
}

} // namespace

class TestTextCodec : public QObject {
    Q_OBJECT

private slots:
    void decodesAndGivesBackTheBytes_data();
    void decodesAndGivesBackTheBytes();
    void encodesWhatTheEncodingCannotHoldAsReferences_data();
    void encodesWhatTheEncodingCannotHoldAsReferences();
    void findsTheDeclaredCharset_data();
    void findsTheDeclaredCharset();
    void reservedCharactersGoToStandInsAndBack();
};

void TestTextCodec::decodesAndGivesBackTheBytes_data()
{
    QTest::addColumn<bool>("page"); // decodePage; otherwise decodeText, our lists' way
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<EncodedForm>("form");

    const EncodedForm utf8 = formOf(TextEncoding::Utf8);
    const EncodedForm cp1252 = formOf(TextEncoding::Windows1252);
    // ASCII bytes mean the same in UTF-8 and Windows-1252; the form expected is UTF-8.
    QTest::newRow("ascii") << true << QByteArray("<p>hi</p>") << "<p>hi</p>" << utf8;
    QTest::newRow("utf-8") << true << QByteArray("caf\xC3\xA9") << QString::fromUtf8("café") << utf8;
    QTest::newRow("utf-8 with bom") << true << QByteArray("\xEF\xBB\xBFh\xC3\xA9") << QString::fromUtf8("hé")
                                    << formOf(TextEncoding::Utf8, true);
    QTest::newRow("utf-8 bom, stray 1252 bytes")
        << true << QByteArray("\xEF\xBB\xBF\x93q\x94 caf\xE9")
        << standIns("\x93") + "q" + standIns("\x94") + " caf" + standIns("\xE9")
        << formOf(TextEncoding::Utf8, true);
    // E9 followed by a blank is not valid UTF-8, and there is no BOM or declaration, so the whole
    // page is read as Windows-1252.
    QTest::newRow("windows-1252") << true << QByteArray("caf\xE9 \x80 \x93x\x94")
                                  << QString::fromUtf8("café € “x”") << cp1252;
    QTest::newRow("undefined 1252 byte")
        << true << QByteArray("a\x81\xFF") << QString::fromUtf8("a\u0081ÿ") << cp1252;
    // By the UTF-8 scheme these bytes would be U+D800, but UTF-8 allows no surrogates. They are
    // therefore read one by one in Windows-1252.
    QTest::newRow("encoded surrogate is no utf-8")
        << true << QByteArray("\xED\xA0\x80") << QString::fromUtf8("í\u00A0€") << cp1252;
    QTest::newRow("nul bytes") << true << QByteArray("a\0b", 3)
                               << QString(QStringLiteral("a") + QChar(0) + u'b') << utf8;

    // In little-endian order U+0D0A is the bytes 0A 0D, so line ends must be looked for in
    // characters; a search in the bytes would split this letter.
    const QString malayalam = QString::fromUtf8("\u0D0A\u0D0D\r\n"); // 0x0A and 0x0D bytes inside characters
    QTest::newRow("utf-16 le") << true << QByteArray("\xFF\xFE") + utf16Le(malayalam) << malayalam
                               << formOf(TextEncoding::Utf16Le, true);
    QTest::newRow("utf-16 be") << true << QByteArray("\xFE\xFF") + swappedPairs(utf16Le(malayalam))
                               << malayalam << formOf(TextEncoding::Utf16Be, true);
    QTest::newRow("utf-16 le, lone surrogate and odd byte")
        << true
        << QByteArray("\xFF\xFE\x00\xD8"
                      "a\0\x0A",
               7)
        << standIns(QByteArrayView("\x00\xD8", 2)) + "a" + standIns("\x0A")
        << formOf(TextEncoding::Utf16Le, true);
    // This BOM starts with FF FE, the whole BOM of UTF-16, so the longer one must be recognized
    // first. 00 F6 01 00 is then 0x1F600.
    QTest::newRow("utf-32 le") << true << QByteArray("\xFF\xFE\0\0\x00\xF6\x01\0", 8)
                               << QString::fromUcs4(U"\U0001F600") << formOf(TextEncoding::Utf32Le, true);
    QTest::newRow("utf-32 be") << true << QByteArray("\0\0\xFE\xFF\0\0\0a", 8) << "a"
                               << formOf(TextEncoding::Utf32Be, true);
    // Without a BOM: the first four code units show ASCII text in the form, and the whole page decodes.
    const QString page = QString::fromUtf8("<p>\r\n\u0D0A\u0D0D\r\n");
    // The form records that there was no BOM, so that writing the page back does not add one. The
    // four units that decide are the three of the p tag and the carriage return; the Malayalam
    // letters come after them.
    QTest::newRow("utf-16 le without bom") << true << utf16Le(page) << page << formOf(TextEncoding::Utf16Le);
    QTest::newRow("utf-16 be without bom")
        << true << swappedPairs(utf16Le(page)) << page << formOf(TextEncoding::Utf16Be);
    // 20 bytes are five units: four in ASCII, then U+1F600.
    QTest::newRow("utf-32 le without bom")
        << true << QByteArray("<\0\0\0p\0\0\0>\0\0\0\n\0\0\0\x00\xF6\x01\0", 20)
        << QString::fromUcs4(U"<p>\n\U0001F600") << formOf(TextEncoding::Utf32Le);
    QTest::newRow("utf-32 be without bom")
        << true << QByteArray("\0\0\0<\0\0\0p\0\0\0>\0\0\0a", 16) << "<p>a" << formOf(TextEncoding::Utf32Be);
    // Otherwise the page is read as before, NUL bytes and all (these bytes are the same in Latin-1).
    const QByteArray oddLength("<\0p\0>\0a\0b", 9);
    QTest::newRow("utf-16 pattern, odd length")
        << true << oddLength << QString::fromLatin1(oddLength) << utf8;
    // The last unit is DC00, a low surrogate with no high one before it, so UTF-16 is ruled out. A
    // single DC at the end is no UTF-8 either, which leaves Windows-1252.
    const QByteArray loneSurrogate("<\0p\0>\0a\0\x00\xDC", 10);
    QTest::newRow("utf-16 pattern, lone surrogate")
        << true << loneSurrogate << QString::fromLatin1(loneSurrogate) << cp1252;
    // The fourth unit is made of h and i, 0x6968, and is not ASCII, so three matching units are
    // not enough.
    const QByteArray threeUnits("<\0p\0>\0hi\r\n", 10);
    QTest::newRow("utf-8 with nul bytes, three units in the pattern")
        << true << threeUnits << QString::fromLatin1(threeUnits) << utf8;

    const QByteArray shiftJisMeta = "<meta charset=\"Shift_JIS\">";
    // 87 40 is the circled digit, a Windows extension that strict Shift_JIS lacks, so the declared
    // name has to be read as the Windows code page.
    QTest::newRow("declared shift-jis") << true << shiftJisMeta + "\x93\xFA\x96\x7B\x87\x40"
                                        << QString::fromUtf8("<meta charset=\"Shift_JIS\">日本①")
                                        << formOf(TextEncoding::Declared, false, "Shift_JIS");
    // 0xED40 is one of the code page's duplicates: its character is written as 0xFA5C.
    QTest::newRow("shift-jis duplicate kept as bytes")
        << true << shiftJisMeta + "\x93\xFA\xED\x40\x81"
        << QString::fromUtf8(shiftJisMeta + "日") + standIns("\xED\x40\x81")
        << formOf(TextEncoding::Declared, false, "Shift_JIS");
    QTest::newRow("declared koi8-r")
        << true
        << QByteArray("<META HTTP-EQUIV='content-type' CONTENT='text/html; charset=KOI8-R'>"
                      "\xF0\xD2\xC9\xD7\xC5\xD4")
        << QString::fromUtf8("<META HTTP-EQUIV='content-type' CONTENT='text/html; "
                             "charset=KOI8-R'>Привет")
        << formOf(TextEncoding::Declared, false, "KOI8-R");
    // The declaration binds as a BOM does: without it, the lone E9 would make this page
    // Windows-1252.
    QTest::newRow("declared utf-8 keeps stray bytes") << true << QByteArray("<meta charset=utf-8>caf\xE9")
                                                      << "<meta charset=utf-8>caf" + standIns("\xE9") << utf8;
    // As in HTML, iso-8859-1 means Windows-1252, so 0x93 is a quotation mark and not a control
    // character.
    QTest::newRow("declared latin-1 reads as 1252")
        << true << QByteArray("<meta charset=iso-8859-1>\x93")
        << QString::fromUtf8("<meta charset=iso-8859-1>“") << cp1252;
    // A declaration readable as ASCII shows that the page is not UTF-16, and HTML has such pages
    // read as UTF-8.
    QTest::newRow("declared utf-16 in ascii reads as utf-8")
        << true << QByteArray("<meta charset=utf-16>\xC3\xA9") << QString::fromUtf8("<meta charset=utf-16>é")
        << utf8;
    // A name that is not known counts as none. The lone E9 then rules out UTF-8.
    QTest::newRow("unknown declaration") << true << QByteArray("<meta charset=x-nonsense>\xE9")
                                         << QString::fromUtf8("<meta charset=x-nonsense>é") << cp1252;
    // D0 96 is one letter in UTF-8 and would be two characters in KOI8-R, so the row shows that
    // the BOM wins over the declaration.
    QTest::newRow("bom before declaration")
        << true << QByteArray("\xEF\xBB\xBF<meta charset=koi8-r>\xD0\x96")
        << QString::fromUtf8("<meta charset=koi8-r>Ж") << formOf(TextEncoding::Utf8, true);
    // decodeText() does not look for a declaration: F0 is read in Windows-1252, where KOI8-R would
    // give the first letter of the Russian word above.
    QTest::newRow("lists ignore declarations") << false << QByteArray("<meta charset=koi8-r>\xF0")
                                               << QString::fromUtf8("<meta charset=koi8-r>ð") << cp1252;
}

void TestTextCodec::decodesAndGivesBackTheBytes()
{
    QFETCH(bool, page);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(EncodedForm, form);
    const DecodedText decoded = page ? decodePage(bytes) : decodeText(bytes);
    QCOMPARE(decoded.text, text);
    // Compared as numbers first, so that a failure shows both values; the check after it also
    // covers the BOM and the name but reports only that they differ.
    QCOMPARE(int(decoded.form.encoding), int(form.encoding));
    QVERIFY(decoded.form == form);
    // The bytes must return exactly, in rows with undecodable bytes as well.
    QCOMPARE(encodeText(decoded.text, decoded.form), bytes);
}

void TestTextCodec::encodesWhatTheEncodingCannotHoldAsReferences_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<EncodedForm>("form");
    QTest::addColumn<QByteArray>("bytes");

    const EncodedForm cp1252 = formOf(TextEncoding::Windows1252);
    QTest::newRow("euro fits 1252") << QString::fromUtf8("€") << cp1252 << QByteArray("\x80");
    // The reference is decimal: alpha is U+03B1, and 0x3B1 is 945.
    QTest::newRow("greek does not") << QString::fromUtf8("αb") << cp1252 << QByteArray("&#945;b");
    // The emoji is two code units in the string but must give one reference, 128512 or 0x1F600,
    // and not one for each surrogate.
    QTest::newRow("astral character") << QString::fromUtf8("x😀") << cp1252 << QByteArray("x&#128512;");
    // What fits is judged by the declared charset: KOI8-R has no euro sign, though Windows-1252
    // does.
    QTest::newRow("euro in koi8-r") << QString::fromUtf8("ж€")
                                    << formOf(TextEncoding::Declared, false, "koi8-r")
                                    << QByteArray("\xD6&#8364;");
    // UTF-8 can hold any character but not half of one, so the surrogate D800 is written as its
    // number, 55296.
    QTest::newRow("lone surrogate in utf-8")
        << QString(QChar(0xD800)) + u'a' << formOf(TextEncoding::Utf8) << QByteArray("&#55296;a");
    QTest::newRow("byte stand-in in utf-16") << "a" + standIns("\xFF") << formOf(TextEncoding::Utf16Le, true)
                                             << QByteArray("\xFF\xFE"
                                                           "a\0\xFF",
                                                    5);
    // U+10000 is D800 DC00: its low half is no stand-in of the byte 0x00.
    QTest::newRow("character whose low half looks like a stand-in")
        << QString::fromUcs4(U"\U00010000") << formOf(TextEncoding::Utf8) << QByteArray("\xF0\x90\x80\x80");
    // No codec goes by this name, so the text is written as UTF-8.
    QTest::newRow("unknown encoding writes utf-8")
        << QString::fromUtf8("é") << formOf(TextEncoding::Declared, false, "x-no") << QByteArray("\xC3\xA9");
}

// Runs one way only: a character that became a reference is plain ASCII in the bytes, and decoding
// them would not bring it back.
void TestTextCodec::encodesWhatTheEncodingCannotHoldAsReferences()
{
    QFETCH(QString, text);
    QFETCH(EncodedForm, form);
    QFETCH(QByteArray, bytes);
    QCOMPARE(encodeText(text, form), bytes);
}

// An empty charset means that none was found.
void TestTextCodec::findsTheDeclaredCharset_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QByteArray>("charset");

    QTest::newRow("meta charset") << QByteArray("<html><head><meta charset=\"utf-8\">")
                                  << QByteArray("utf-8");
    QTest::newRow("upper case, unquoted") << QByteArray("<META CHARSET=koi8-r>") << QByteArray("koi8-r");
    QTest::newRow("http-equiv") << QByteArray(
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=Shift_JIS\">")
                                << QByteArray("Shift_JIS");
    // The order of the attributes does not matter, and the charset inside the content value may
    // have quotes of its own, which are dropped.
    QTest::newRow("content first, quoted charset")
        << QByteArray("<meta content=\"text/html;charset='euc-jp'\" http-equiv=content-type>")
        << QByteArray("euc-jp");
    // The content attribute counts only in a tag that also has http-equiv.
    QTest::newRow("content without http-equiv")
        << QByteArray("<meta content=\"text/html; charset=koi8-r\">") << QByteArray();
    QTest::newRow("in a comment") << QByteArray("<!-- <meta charset=koi8-r> --><p>") << QByteArray();
    // The tag stands inside a quoted value, so tags have to be parsed with their attributes; a
    // plain search for the word meta would be fooled.
    QTest::newRow("in another tag's attribute")
        << QByteArray("<a title=\"<meta charset=koi8-r>\">") << QByteArray();
    // A meta tag without a charset does not end the search.
    QTest::newRow("second meta") << QByteArray("<meta name=x><meta charset=big5>") << QByteArray("big5");
    // The tag name must end after meta.
    QTest::newRow("not a meta tag") << QByteArray("<metadata charset=x>") << QByteArray();
    // The tag starts at byte 1020, so only its first 4 bytes lie within the first 1024.
    QTest::newRow("after 1024 bytes") << QByteArray(1020, ' ') + "<meta charset=koi8-r>" << QByteArray();
    // The quote is never closed, so the tag is incomplete and its value does not count.
    QTest::newRow("unterminated") << QByteArray("<meta charset=\"koi8-r") << QByteArray();
}

void TestTextCodec::findsTheDeclaredCharset()
{
    QFETCH(QByteArray, page);
    QFETCH(QByteArray, charset);
    QCOMPARE(declaredCharset(page), charset);
}

void TestTextCodec::reservedCharactersGoToStandInsAndBack()
{
    // The line and paragraph separators and the object replacement character, followed by the 32
    // noncharacters from U+FDD0 to U+FDEF.
    QString reserved = QString::fromUtf8("a\u2028b\u2029c\uFFFC");
    for (char16_t c = 0xFDD0; c <= 0xFDEF; ++c)
        reserved += QChar(c);
    const QString text = reserved + standIns("\x81");
    const QString hidden = StandIns::hideReserved(text);
    for (QChar c : hidden)
        QVERIFY2(!StandIns::isReservedByEditor(c.unicode()), qPrintable(QString::number(c.unicode(), 16)));
    // One character is exchanged for one, so positions in the text stay valid.
    QCOMPARE(hidden.size(), text.size());
    QCOMPARE(StandIns::restoreReserved(hidden), text);
    // The low half of a real character is left alone.
    const QString astral = QString::fromUcs4(U"\U00010100"); // D800 DD00
    QCOMPARE(StandIns::restoreReserved(astral), astral);
}

QTEST_GUILESS_MAIN(TestTextCodec)
#include "tst_textcodec.moc"
