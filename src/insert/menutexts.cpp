/*
 * Puts together the short page texts that need no more than a value or two from the caller, plus
 * one fixed script. The functions keep no state and can be called in any order. promptedNumber
 * turns typed text into the qint16 that numberAttributeText takes, and gives nothing when there is
 * no such number.
 */
#include "menutexts.h"

#include "quotedtext.h"

#include <QLocale>
#include <QStringList>

#include <cmath>

using QuotedText::quoted;

QString ipScriptText()
{
    return QStringList { QStringLiteral("<script language=javascript>"),
        QStringLiteral("myaddress=java.net.inetaddress.getlocalhost();"),
        QStringLiteral("myaddress2=java.net.inetaddress.getlocalhost();"),
        QStringLiteral("host=myaddress.gethostname();"), QStringLiteral("ip=myaddress2.gethostaddress();"),
        QStringLiteral("document.write(your hostname is: +host);"),
        QStringLiteral("document.write(<br>your ip address is: +ip);"), QStringLiteral("</script>") }
        .join(QuotedText::CrLf);
}

QString commentText(const QString &answer)
{
    return QStringLiteral(" <!--") + answer + QStringLiteral("-->");
}

std::optional<qint16> promptedNumber(const QString &answer)
{
    const QString trimmed = answer.trimmed();
    // A number typed in the user's own notation, or in the plain one with a point.
    bool ok = false;
    // Where the comma is the decimal sign, "2,5" is read as 2.5 here; the plain notation is tried
    // only after this fails.
    double value = QLocale::system().toDouble(trimmed, &ok);
    if (!ok)
        value = QLocale::c().toDouble(trimmed, &ok);
    if (!ok)
        return std::nullopt;
    // The default rounding mode sends a half to the even neighbour.
    const double rounded = std::nearbyint(value);
    // The range is tested after rounding, so 32767.4 passes as 32767 while 32767.5 becomes 32768
    // and gives nothing. NaN fails both comparisons, and the negation turns it away too.
    if (!(rounded >= -32768 && rounded <= 32767))
        return std::nullopt;
    return qint16(rounded);
}

QString numberAttributeText(const QString &word, qint16 number)
{
    return word + quoted(QString::number(number));
}

QString bgcolorText(int red, int green, int blue)
{
    // Two hex digits per channel, padded with zeros: 255, 128, 0 gives "#ff8000". The width is a
    // minimum, so channels must lie within 0 to 255.
    const QString color = QStringLiteral("#%1%2%3")
                              .arg(red, 2, 16, QLatin1Char('0'))
                              .arg(green, 2, 16, QLatin1Char('0'))
                              .arg(blue, 2, 16, QLatin1Char('0'));
    return QStringLiteral("bgcolor=") + quoted(color);
}
