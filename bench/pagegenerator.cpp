/*
 * Generates an HTML page of filler text for benchmarks. generatePage appends whole sections until
 * the size is reached, filling them with lists and with paragraphs from the helpers. They all draw
 * from one generator started from the seed, so repeated calls with the same arguments give the
 * same page. Each extra draw changes everything after it, and with it the input of the benchmarks.
 */
#include "pagegenerator.h"

#include <QRandomGenerator>
#include <QStringList>

namespace {

const QStringList Words { "lorem", "ipsum", "dolor", "sit", "amet", "consectetur", "adipiscing", "elit",
    "sed", "do", "eiusmod", "tempor", "incididunt", "ut", "labore", "et", "dolore", "magna" };

QString sentence(QRandomGenerator &random)
{
    QStringList words;
    // The bound is exclusive, so a sentence has 5 to 16 words.
    const int count = 5 + int(random.bounded(12));
    for (int i = 0; i < count; ++i)
        words << Words[random.bounded(int(Words.size()))];
    return words.join(u' ');
}

QString paragraph(QRandomGenerator &random, const QString &indent)
{
    QString out = indent + QStringLiteral("<p class=\"text-%1\">").arg(random.bounded(20)) + sentence(random);
    // Equal chances for a link, bold and italic text, an image or a second plain sentence.
    switch (random.bounded(4)) {
    case 0:
        // The second placeholder appears twice, so one sentence serves as both title and link
        // text.
        out += QStringLiteral(" <a href=\"page%1.html\" title=\"%2\">%2</a>")
                   .arg(random.bounded(500))
                   .arg(sentence(random));
        break;
    case 1:
        out += QStringLiteral(" <b>%1</b> <i>%2</i>")
                   .arg(sentence(random), Words[random.bounded(int(Words.size()))]);
        break;
    case 2:
        out += QStringLiteral(" <img src=\"images/pic%1.png\" alt=\"picture\" width=\"%2\" height=\"80\">")
                   .arg(random.bounded(100))
                   .arg(40 + random.bounded(200));
        break;
    default:
        out += u' ' + sentence(random);
    }
    return out + QStringLiteral("</p>\r\n");
}

} // namespace

// The size is counted in characters, which equal bytes here as the text is all ASCII. It is
// checked only between sections, so the page runs over by part of a section and the closing lines;
// a size of 0 gives a page without sections.
QString generatePage(int approximateBytes, quint32 seed)
{
    QRandomGenerator random(seed);
    QString page = QStringLiteral("<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<title>Benchmark page</title>\r\n"
                                  "<meta name=\"GENERATOR\" content=\"Tagwright\">\r\n</head>\r\n<body>\r\n");
    int section = 0;
    while (page.size() < approximateBytes) {
        page
            += QStringLiteral("<!-- section %1 -->\r\n<div id=\"s%1\" class=\"section\">\r\n").arg(++section);
        page += QStringLiteral("  <h2>%1</h2>\r\n").arg(sentence(random));
        // Two to seven blocks, each with one chance in three of being a list.
        const int paragraphs = 2 + int(random.bounded(6));
        for (int i = 0; i < paragraphs; ++i) {
            if (random.bounded(3) == 0) {
                page += QStringLiteral("  <ul>\r\n");
                for (int item = 0; item < 3; ++item)
                    page += QStringLiteral("    <li>%1</li>\r\n").arg(sentence(random));
                page += QStringLiteral("  </ul>\r\n");
            } else {
                page += paragraph(random, QStringLiteral("  "));
            }
        }
        page += QStringLiteral("</div>\r\n");
    }
    return page + QStringLiteral("</body>\r\n</html>");
}
