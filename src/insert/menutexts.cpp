#include "menutexts.h"

#include "quotedtext.h"

#include <QCoreApplication>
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

namespace {

enum class NumberFault { None, Empty, NotANumber, OutOfRange };

NumberFault parseNumber(const QString &answer, qint16 &number)
{
    const QString trimmed = answer.trimmed();
    if (trimmed.isEmpty())
        return NumberFault::Empty;
    // A number typed in the user's own notation, or in the plain one with a point.
    bool ok = false;
    double value = QLocale::system().toDouble(trimmed, &ok);
    if (!ok)
        value = QLocale::c().toDouble(trimmed, &ok);
    if (!ok || std::isnan(value))
        return NumberFault::NotANumber;
    // The default rounding mode sends a half to the even neighbour.
    const double rounded = std::nearbyint(value);
    if (!(rounded >= -32768 && rounded <= 32767))
        return NumberFault::OutOfRange;
    number = qint16(rounded);
    return NumberFault::None;
}

} // namespace

std::optional<qint16> promptedNumber(const QString &answer)
{
    qint16 number = 0;
    if (parseNumber(answer, number) != NumberFault::None)
        return std::nullopt;
    return number;
}

QString numberRefusal(const QString &what, const QString &answer)
{
    qint16 number = 0;
    switch (parseNumber(answer, number)) {
    case NumberFault::None:
        return QString();
    case NumberFault::Empty:
        return QCoreApplication::translate("InsertMenu", "No %1 inserted: no number was given.").arg(what);
    case NumberFault::NotANumber:
        return QCoreApplication::translate("InsertMenu", "No %1 inserted: \u201c%2\u201d is not a number.")
            .arg(what, answer.trimmed());
    case NumberFault::OutOfRange:
        return QCoreApplication::translate(
            "InsertMenu", "No %1 inserted: %2 is not between -32768 and 32767.")
            .arg(what, answer.trimmed());
    }
    return QString();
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
