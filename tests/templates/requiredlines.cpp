/*
 * Builds the table of texts expected in each page, as one RequiredText for each normal page and
 * each frame set. requiredTexts joins the two lists. normalPages writes its entries out one by
 * one, with helpers for pictures, repeated texts, section lists and footers, while frameSets gives
 * only the frame lines and lets frameSet add the ending they share. A text that starts with '~' is
 * written as a regular expression, so special characters in it are escaped; the others are plain
 * text. Nothing here reads a page or keeps state between calls.
 */
#include "requiredlines.h"

#include <QRegularExpression>

namespace {

// These strings are built when the program starts, so requiredTexts must not be called while
// another source file's globals are still being set up.
const QString Heading = QStringLiteral("Your Heading Goes Here");
// The div opens before the center, so CentredEnd closes them the other way round. Every page whose
// lines start with Centred has CentredEnd as its last value.
const QString Centred = QStringLiteral("<div align=\"center\"><center>");
const QString CentredEnd = QStringLiteral("</center></div>");

QString picture(const QString &file, int width, int height)
{
    // The folder and file are filled in by one call, then the numbers take the lowest markers
    // left: 147 and 81 for Fish.jpg become width 147 and height 81. Swapping the last two calls
    // would swap the sizes.
    return QStringLiteral("<img src=\"%1/%2\" width=\"%3\" height=\"%4\">")
        .arg(FixedProgramFolder, file)
        .arg(width)
        .arg(height);
}

// A line that begins with the given text; the rest of its cell may follow on it.
QString beginning(const QString &text)
{
    // Without the escaping, the dot in a name such as Fish.jpg would match any character, and a
    // bracket would start a group or set. There is no end mark, which is what leaves the rest of
    // the line free.
    return QStringLiteral("~^") + QRegularExpression::escape(text);
}

QStringList times(int count, const QString &text)
{
    // The result holds count separate, equal entries, so the number of repeats is the length of
    // the list; a count of 0 gives an empty list.
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << text;
    return list;
}

// The contents columns' groups "SECTION 1" to "SECTION 4" in bold Arial size 2, listing 4, 3, 5 and 6
// entries named after the given word and numbered from 1 in each group.
QStringList sections(const QString &entry)
{
    QStringList texts;
    // The sizes decide both the number of groups and their lengths. For "part" the first group is
    // its heading and then part 1 to part 4; all groups together give 4 headings and 18 entries,
    // 22 texts.
    const QList<int> sizes { 4, 3, 5, 6 };
    for (int group = 0; group < sizes.size(); ++group) {
        // The group counts from 0 but the headings count from 1. The font element is left open
        // because the text is only the start of what the cell holds.
        texts << QStringLiteral("<font size=\"2\" face=\"Arial\"><strong>SECTION %1</strong>").arg(group + 1);
        for (int number = 1; number <= sizes[group]; ++number)
            texts << QStringLiteral("%1 %2").arg(entry).arg(number);
    }
    return texts;
}

// The five sections of the side columns, in bold Arial size 2, each after the first in a paragraph of its
// own.
QStringList fiveSections()
{
    QStringList texts;
    for (const char *name : { "ONE", "TWO", "THREE", "FOUR", "FIVE" }) {
        texts << QStringLiteral("<font size=\"2\" face=\"Arial\"><strong>Section %1</strong>").arg(name);
        // The size is read after the new text was added, so it is 1 for Section ONE, which stays
        // without a paragraph tag, and 2 to 5 for the others.
        if (texts.size() > 1)
            texts.last().prepend(QStringLiteral("<p>"));
    }
    return texts;
}

// The footer block: "<hr>", an empty line, the author line, the notice naming the owner, the revision.
QStringList footer(const QString &owner, const QString &year, bool withTime)
{
    const QString notice = year.isEmpty()
        ? QStringLiteral("~^.*\u00a9(?!.*\\d{4}).*%1.*<br>$").arg(QRegularExpression::escape(owner))
        : QStringLiteral("~^.*\u00a9.*%1.*%2.*<br>$").arg(year, QRegularExpression::escape(owner));
    // The h5 opens in the author line and closes in the revision line, so the notice lies inside
    // it. Pages that use this footer repeat the revision text as their last value, and the two
    // must be changed together.
    return { QStringLiteral("<hr>"), QString(), QStringLiteral("<h5>Author information goes here.<br>"),
        notice,
        withTime ? QStringLiteral("Revised: July 04, 2003 11:17:20.</h5>")
                 : QStringLiteral("Revised: July 04, 2003.</h5>") };
}

QStringList noframesEnd()
{
    // The lines close the outer frameset and the page, so the frame lines put before them must
    // leave the outer frameset open and close any inner one themselves.
    return { QStringLiteral(" <noframes>"), QStringLiteral("  <body>"),
        QStringLiteral("   <p>This page uses frames, but your browser doesn't support them.</p>"),
        QStringLiteral("  </body>"), QStringLiteral(" </noframes>"), QStringLiteral("</frameset>"),
        QStringLiteral("</html>") };
}

RequiredText frameSet(const QString &name, const QStringList &frameLines)
{
    // The shared ending comes last in the list, and the flag is true because these lines run to
    // the end of the page.
    RequiredText required { name, frameLines + noframesEnd(), true, {}, {} };
    return required;
}

QString fixedFrame(const QString &indent, const QString &name, const QString &target, const QString &page)
{
    // The frame can be neither scrolled nor resized, and its links open in the target frame. All
    // four markers are filled by one call, so a percent sign in one value is not taken for a
    // marker.
    return QStringLiteral("%1<frame name=\"%2\" scrolling=\"no\" noresize target=\"%3\" src=\"%4\">")
        .arg(indent, name, target, page);
}

QString targetingFrame(const QString &indent, const QString &name, const QString &target, const QString &page)
{
    // Like the fixed frame this sends its links to another frame, but the reader may scroll and
    // resize it.
    return QStringLiteral("%1<frame name=\"%2\" target=\"%3\" src=\"%4\">").arg(indent, name, target, page);
}

QString plainFrame(const QString &indent, const QString &name, const QString &page)
{
    // With no target given, a link followed in this frame loads into the frame itself.
    return QStringLiteral("%1<frame name=\"%2\" src=\"%3\">").arg(indent, name, page);
}

QList<RequiredText> normalPages()
{
    QList<RequiredText> pages;
    // Values are set by position. The third is true exactly where the listed lines run through to
    // the closing html tag, and those entries leave the last value empty; every other entry is
    // false and names a closing text there.
    pages.append({ "Normal Page", { "<body>", "</body>", "</html>" }, true, {}, {} });

    // Neighbouring literals with no comma between them join into one text, as in the three
    // publication lines. A comma lost between two entries would therefore merge them without an
    // error.
    pages.append({ "Bibliography",
        { "<hr>", "",
            "<p><a name=\"ALastName\">ALastName</a>, FirstInitial. Year. <em>Title of publication.</em>City, "
            "State: Publisher.</p>",
            "<p><a name=\"BLastName\">BLastName</a>, FirstInitial. Year. <em>Title of publication.</em>City, "
            "State: Publisher.</p>",
            "<p><a name=\"CLastName\">CLastName</a>, FirstInitial. Year. <em>Title of publication.</em>City, "
            "State: Publisher.</p>",
            "<hr>", "" },
        false, {}, "<h5>Revised: July 04, 2003.</h5>" });

    // The second line is a pattern that stops inside the italic paragraph, so the words after it
    // are left open. The heading line is plain text and has to be complete.
    pages.append({ "Centered Body",
        { "  <td valign=\"top\" width=\"50%\"><p align=\"center\"><font size=\"5\">" + Heading
                + "</font></p>",
            "~^   <p align=\"center\"><font size=\"3\"><em>" },
        false, times(4, "<p align=\"center\"><font size=\"3\">"), "</table>" });

    // The words in square brackets stand in the page as they are. These lines are plain text, so
    // the brackets are not escaped here, while the patterns of other pages must escape them. Each
    // blockquote level adds one space of indentation.
    pages.append({ "Confirmation Form",
        { "<body>", "", "", "<hr>", "<p>Dear [Username],</p>",
            "<p>Thank you for sending us your [MessageType] about our [Subject]. If you have asked us to "
            "contact you, we will be using the following information:</p>",
            "<blockquote>", " <p><strong>E-mail:</strong> [UserEmail]<br>",
            " <strong>Telephone:</strong> [UserTel]<br>", " <strong>FAX:</strong> [UserFAX]</p>",
            "</blockquote>",
            "<p>If any of this information is incorrect, please go back to the feedback form and change it. "
            "We thank you for taking the time to help us be a better company.</p>",
            "<blockquote>", " <blockquote>", "  <blockquote>", "   <p>Sincerely,</p>",
            "   <p><em>Manager, Customer Services</em></p>", "  </blockquote>", " </blockquote>",
            "</blockquote>", "<hr>",
            "<h5>You may return to the feedback form by using the <em>Back</em> button in your "
            "browser.</h5>" },
        false, {}, "<h5>Revised: July 04, 2003.</h5>" });

    // The list is named as a QStringList because a bare brace list cannot be joined to the footer
    // with a plus sign. The option patterns allow attributes inside the tag, so a selected option
    // matches too, and the brackets around Other are escaped. In the second list, the radio button
    // pattern repeats its group four times and so wants all four buttons on one line, while the
    // other texts there are fragments that may start in the middle of a tag.
    pages.append({ "Feedback Form",
        QStringList { "<body>", "", "", "<form action=\"SomeScript.php\" method=\"POST\">",
            " <p><strong>What kind of comment would you like to send?</strong>", "  <dl>", "  </dl>",
            " <p><strong>What about us do you want to comment on?</strong>", "  <dl>",
            "~^     <option.*>Web Site<", "~^     <option.*>Company<", "~^     <option.*>Products<",
            "~^     <option.*>Store<", "~^     <option.*>Employee<", "~^     <option.*>\\(Other\\)<",
            "  </dl>", " <p><strong>Enter your comments in the space provided below:</strong>", "  <dl>",
            "  </dl>", " <p><strong>Tell us how to get in touch with you:</strong>", "  <dl>",
            "   <dd><pre>Name     <input type=\"text\" size=\"35\" maxlength=\"256\" name=\"Username\">",
            "E-mail   <input type=\"text\" size=\"35\" maxlength=\"256\" name=\"UserEmail\">",
            "Tel      <input type=\"text\" size=\"35\" maxlength=\"256\" name=\"UserTel\">",
            "FAX      <input type=\"text\" size=\"35\" maxlength=\"256\" name=\"UserFAX\"> </pre>", "  </dl>",
            "  <dl>",
            "~^   <dd>.*name=\"ContactRequested\".* Please contact me as soon as possible regarding this "
            "matter\\.",
            "  </dl>",
            " <p><input type=\"submit\" value=\"Submit Comments\"> <input type=\"reset\" value=\"Clear "
            "Form\"></p>",
            "</form>", "" }
            + footer("[OrganizationName]", "1997", false),
        false,
        { "~^   <dd>(.*type=\"radio\".*name=\"MessageType\".*){4}", "value=\"Complaint\">Complaint",
            "value=\"Problem\">Problem", "Suggestion\" checked>Suggestion", "value=\"Praise\">Praise",
            "<option selected>Web Site", "name=\"Subject\" size=\"1\"", "</select> Other: <input",
            "size=\"26\" maxlength=\"256\" name=\"SubjectOther\"",
            "<textarea name=\"Comments\" rows=\"5\" cols=\"42\">", "type=\"checkbox\"",
            "value=\"ContactRequested\"" },
        "Revised: July 04, 2003.</h5>" });

    // The anchor named top is the goal of the link that follows each answer, so the two names must
    // stay alike.
    QStringList faq { "<hr>", "<h2><a name=\"top\">Table of Contents</a></h2>", "<ol>" };
    // Each pair feeds both loops, so the link in the table and the anchor at the answer cannot
    // drift apart: "how" gives the link #how and the heading named how.
    const QList<std::pair<QString, QString>> questions { { "how", "How do I ... ?" },
        { "where", "Where can I find ... ?" }, { "why", "Why doesn't ... ?" }, { "who", "Who is ... ?" },
        { "what", "What is ... ?" }, { "when", "When is ... ?" } };
    for (const auto &[anchor, question] : questions)
        faq << QStringLiteral("  <li><a href=\"#%1\"><strong>%2</strong></a></li>").arg(anchor, question);
    faq << "</ol>";
    // A question adds four lines here, so the six give 24. With the 10 lines before them and the 5
    // of the footer the page has 39.
    for (const auto &[anchor, question] : questions) {
        faq << "<hr>" << QStringLiteral("<h3><a name=\"%1\">%2</a></h3>").arg(anchor, question)
            << "<p>[This is the answer to the question.]</p>"
            << "<h5><a href=\"#top\">Back to Top</a></h5>";
    }
    // The empty year asks for the footer pattern that allows no year in the notice.
    pages.append({ "Frequently Asked Questions", faq + footer("[OrganizationName]", QString(), false), false,
        {}, "Revised: July 04, 2003.</h5>" });

    // The notice is spelled out instead of coming from footer, because it also asks for the word
    // "by" and for the rights text, with either case of its two first letters. The list goes on to
    // the closing html tag, hence the true flag and the empty last value.
    pages.append({ "Guest Book",
        { "<body>", "", "<hr>", "",
            "<p>We'd like to know what you think about our web site. Please leave your comments in this "
            "public guest book so we can share your thoughts with other visitors.</p>",
            "", "<form action=\"SomeScript.php\" method=\"POST\">",
            "<h2><strong>Add Your Comments</strong></h2>",
            "<p><textarea name=\"Comments\" rows=\"8\" cols=\"52\"></textarea></p>",
            "<p><input type=\"submit\" value=\"Submit Comments\"> <input type=\"reset\" value=\"Clear "
            "Comments\"><br>",
            "<br>",
            "<em>After you submit your comments, you will need to reload this page with your browser in "
            "order to see your additions to the log.</em></p>",
            "</form>", "", "<hr>", "", "<h5>Author information goes here.<br>",
            "~^.*\u00a9.*1997.*by \\[OrganizationName\\].*[Rr]ights [Rr]eserved.*<br>$",
            "Revised: July 04, 2003 11:17:20.</h5>", "</body>", "</html>" },
        true, {}, {} });

    // Raw literals keep the quotes of the attributes readable. The picture line goes through
    // beginning, because the cell's text may follow the line break; that call also escapes the
    // program folder within the image path.
    pages.append({ "Narrow, Left-aligned Body",
        { R"(  <td align="right" valign="top" width="35%"><p><font size="3" face="Arial"><strong>)" + Heading
                + "</strong></font></p>",
            beginning(R"(  <td align="center" width="50%">)" + picture("earth.jpg", 224, 217) + "<br>") },
        false, { "<font size=\"1\"><strong><em>Earth Photo Caption</em></strong></font>" },
        "<p>&nbsp;</p>" });

    // The picture cell comes first here and the heading cell second, the reverse of the
    // left-aligned page, and the order of the lines follows that. The picture line again leaves
    // its end open.
    pages.append({ "Narrow, Right-aligned Body",
        { beginning(R"(  <td align="right" valign="top" width="50%">)" + picture("Firework.jpg", 290, 473)),
            R"(  <td valign="top" width="40%"><p><font size="3" face="Arial"><strong>)" + Heading
                + "</strong></font></p>" },
        false, { "<font size=\"2\"><em>fireworks photo caption</em></font>" }, "</table>" });

    // The second list comes to 30 texts: two pictures, the 22 from sections, and twice three for
    // the sidebar. The word passed to sections gives entries such as "Title Goes Here 1", which
    // differ from the sidebar's unnumbered titles.
    pages.append({ "One-column Body with Contents and Sidebar",
        { R"(  <td><font size="6" face="Arial">)" + Heading + "</font></td>",
            beginning(R"(  <td valign="top" width="18%" bgcolor="#000000"><p align="center">)"
                + picture("Fish.jpg", 147, 81)) },
        false,
        QStringList { picture("Leopard.jpg", 129, 89), picture("earth2.jpg", 88, 85) }
            + sections("Title Goes Here")
            // The sidebar's items, in white italics.
            + times(3, "<font size=\"2\" face=\"Arial\" color=\"#FFFFFF\"><strong><em>Title Goes Here</em>")
            + times(3,
                "<font size=\"3\" color=\"#FFFFFF\"><em>Ut wisi enim ad minim veniam, quis nostrud exerci "
                "taion"),
        "</table>" });

    // The first row holds a blank cell above the contents column and the heading beside it, at 20
    // and 80 percent. The picture cell below repeats the 80 percent, so the two widths must change
    // together.
    pages.append({ "One-column Body with Contents on Left",
        { Centred, "", R"(  <td align="right" valign="top" width="20%">&nbsp; </td>)",
            R"(  <td valign="bottom" width="80%"><font size="5" face="Arial">)" + Heading + "</font></td>",
            beginning(R"(  <td valign="top" width="80%">)" + picture("Fish.jpg", 188, 103) + "<br>") },
        false, sections("part"), CentredEnd });

    // The heading column takes 75 percent and the contents column 25. The row and table ends are
    // listed after the picture cell, and the table end is also the last value.
    pages.append({ "One-column Body with Contents on Right",
        { R"(  <td valign="bottom" width="75%"><font size="5" face="Arial">)" + Heading + "</font></td>",
            beginning(R"(  <td valign="top" width="25%">)" + picture("Cake.jpg", 131, 100)), "  </tr>",
            "</table>" },
        false, sections("part"), "</table>" });

    // The three picture cells are alike, so times repeats one text. That text takes in the cell
    // tag and the line break, so a cake picture placed elsewhere in a cell does not fit it.
    pages.append({ "One-column Body with Staggered Sidebar",
        { R"(  <td valign="bottom" width="64%"><font size="6">)" + Heading + "</font></td>",
            beginning(R"(  <td align="right" valign="top" width="20%"><p><font size="2" face="Arial">)") },
        false, times(3, "  <td>" + picture("Cake.jpg", 105, 80) + "<br>"), "</table>" });

    // This page uses a left-aligned div in place of the Centred pair, so both its opening and its
    // closing line are written out. The eight link texts reach up to the end of their cells, so
    // nothing may follow the sentence there.
    pages.append({ "One-column Body with Two Sidebars",
        { "<div align=\"left\">", "", R"(  <td colspan="3"><font size="7">)" + Heading + "</font></td>",
            beginning(R"(  <td align="right" width="20%" rowspan="13">)" + picture("Sunflowr.jpg", 178, 283)),
            "</table>", "</div>", "" },
        false,
        QStringList { "<font size=\"1\"><strong><em>Sunflower photo caption</em></strong></font>" }
            + times(8, "<font size=\"1\" face=\"Arial\">Link to additional information.</font></td>"),
        "<p>&nbsp;</p>" });

    // Topic Four is in mixed case while the other four numbers are in capitals, so the names are
    // listed one by one. With the five pictures and the eight paragraph openings, the second list
    // has 18 texts.
    pages.append({ "One-column Body with Two-column Sidebar",
        { Centred, "",
            R"(  <td valign="top" width="60%"><p align="left"><font size="7">)" + Heading
                + "</font></p></td>",
            R"(  <td align="center" width="15%">&nbsp; </td>)" },
        false,
        QStringList {
            "Topic ONE here", "Topic TWO here", "Topic THREE here", "Topic Four here", "Topic FIVE here" }
            + times(5, R"(  <td width="15%">)" + picture("Sunflowr.jpg", 86, 112))
            + times(5, "<p align=\"left\"><font size=\"3\" face=\"Arial\">")
            + times(3, "<p align=\"left\"><font size=\"1\" face=\"Arial\">"),
        CentredEnd });

    // The first line links to the anchor querylang, which the heading further down defines, so a
    // new name is needed in both. The list stops after opening the blockquote and the dl, and the
    // lines added later must close them.
    QStringList search { "~^<p>.*<a href=\"#querylang\">explanation</a> of the query language is available, "
                         "along with examples\\.</p>$",
        "", "<form action=\"SomeScript.php\" method=\"POST\">",
        "~^ Search For : <input .*name=\"SearchString\".*<br>$",
        " <input type=\"submit\" name=\"Submit\" value=\"Start Search\">&nbsp;&nbsp;&nbsp;&nbsp;<input "
        "type=\"reset\" name=\"Reset\" value=\"Clear\">",
        "</form>", "", "<hr>", "", "<h2><a name=\"querylang\">Query Language</a></h2>", "",
        "<p>The text search engine allows queries to be formed from arbitrary Boolean expressions containing "
        "the keywords AND, OR, and NOT, and grouped with parentheses. For example:</p>",
        "", "<blockquote>", " <dl>" };
    // A query may hold brackets or a star, as in web*, without escaping, because the lines made
    // from it are plain text.
    const QList<std::pair<QString, QString>> examples {
        { "information retrieval", "finds documents containing 'information' or 'retrieval'" },
        { "information or retrieval", "same as above" },
        { "information and retrieval", "finds documents containing both 'information' and 'retrieval'" },
        { "information not retrieval", "finds documents containing 'information' but not 'retrieval'" },
        { "(information not retrieval) and WAIS",
            "finds documents containing 'WAIS', plus 'information' but not 'retrieval'" },
        { "web*", "finds documents containing words starting with 'web'" },
    };
    // Each pair becomes a term line and a description line, so the six examples add 12 lines in
    // the order given.
    for (const auto &[query, meaning] : examples) {
        search << QStringLiteral("  <dt><strong><tt>%1</tt></strong></dt>").arg(query)
               << QStringLiteral("  <dd>%1<br><br></dd>").arg(meaning);
    }
    // This closes the dl and the blockquote opened before the examples; the dl keeps the one space
    // of indentation that it was opened with.
    search << " </dl>"
           << "</blockquote>"
           << ""
           << "<h5><a href=\"#top\">Back to Top</a></h5>"
           << "";
    // The owner is a plain name here, so escaping changes nothing but its blanks. Passing true
    // picks the revision line with the time, which the last value has to repeat.
    pages.append({ "Search Page", search + footer("Your Company Name", "1997", true), false,
        { "size=\"35\"" }, "Revised: July 04, 2003 11:17:20.</h5>" });

    // The page shows the file name between quote entities, and only the dot needs escaping. The
    // three equal list items belong to the ordered lines, so times is used in the first list here.
    // The empty line after them needs a list of its own to be joined.
    pages.append({ "Table of Contents",
        QStringList { "<hr>", "", "~^<p>.*&quot;index\\.htm&quot;.*</p>$", "",
            "<p><big><strong><a href=\"SomePage.htm\">Table of Contents Heading Page</a></strong></big>" }
            + times(3, " <li><a href=\"SomePage.htm\">Title of a Page</a></li>") + QStringList { "" }
            + footer("[OrganizationName]", "1997", true),
        false, {}, "Revised: July 04, 2003 11:17:20.</h5>" });

    // The cell line is split over two raw literals that join into one text, so the blank at the
    // end of the first is part of the page line. The subheading is a page line of its own, three
    // spaces in.
    pages.append({ "Three-column Body",
        { Centred, "",
            R"(  <td align="center" valign="top" colspan="5" width="500%"><font size="7">Main Heading Goes )"
            R"(Here</font><br>)",
            "   <font size=\"5\">Subheading Goes Here</font>" },
        false, times(8, "<p><font size=\"3\">"), CentredEnd });

    // The heading paragraph covers two page lines: the first ends at the line break, and the
    // second closes both the font and the paragraph. Six column paragraphs follow as equal texts.
    pages.append({ "Two-column Body",
        { Centred, "",
            R"(  <td valign="bottom" colspan="3"><p align="center"><font size="6">)" + Heading
                + "</font><br>",
            "   <font size=\"5\"><em>Your Section Heading Goes Here</em></font></p>" },
        false, times(6, "<p><font size=\"3\">"), CentredEnd });

    // The heading cell spans three columns and is closed on a line of its own after a lone line
    // break, so its text line ends without a cell end. sections and the four paragraph openings
    // make 26 texts.
    pages.append({ "Two-column Body with Contents on Left",
        { Centred, "", R"(  <td align="right" valign="top" width="16%">&nbsp; </td>)",
            R"(  <td valign="bottom" colspan="3" width="60%"><font size="5" face="Arial">)" + Heading
                + "</font></td>",
            "   <br>", "  </td>",
            beginning(R"(  <td valign="top" width="30%">)" + picture("Fish.jpg", 188, 103) + "<br>") },
        false, sections("part") + times(4, "<p><font size=\"3\" face=\"Arial\">"), CentredEnd });

    // Section ONE is written by hand in a shorter form that stops before the strong element
    // closes, so other words may follow it. mid(1) drops the full form of that first section and
    // keeps TWO to FIVE with their paragraph tags.
    pages.append({ "Two-column Body with Two Sidebars",
        { Centred, "",
            R"(  <td valign="top" colspan="2"><p align="center"><font size="6" face="Arial">)" + Heading
                + "</font></p></td>" },
        false,
        QStringList { "<font size=\"2\" face=\"Arial\"><strong>Section ONE" } + fiveSections().mid(1)
            + times(5, "<p><font size=\"2\" face=\"Arial\">")
            + QStringList { "<p><font size=\"1\" face=\"Arial\">" },
        CentredEnd });

    // The heading is written out here, so a change to the Heading constant does not reach this
    // page. The four picture cells are listed row by row, with right-aligned and plain cells
    // taking turns, which is what gives the staggered look.
    pages.append({ "Two-column Staggered Body",
        { "<body>", "", "<p align=\"center\"><font size=\"6\"><em>Your Heading Goes Here</em></font></p>", "",
            R"(<table border="0" cellpadding="0" cellspacing="8">)",
            beginning(R"(  <td align="right" width="40%">)" + picture("earth2.jpg", 88, 85) + "<br>"),
            beginning(R"(  <td width="40%">)" + picture("Leopard.jpg", 96, 66) + "<br>"),
            beginning(R"(  <td align="right" width="40%">)" + picture("Crane.jpg", 95, 114) + "<br>"),
            beginning(R"(  <td width="40%">)" + picture("Fish.jpg", 188, 103) + "<br>") },
        false, {}, "</table>" });

    // All five sections are used here, the first without a paragraph tag. Each of their texts also
    // contains the size 2 Arial opening that the next seven entries ask for, so the two groups
    // overlap. The second list has 13 texts in all.
    pages.append({ "Two-column Staggered Body with Contents and Sidebar",
        { Centred, "",
            R"(  <td align="right" valign="top" colspan="2" width="66%"><p align="center"><font size="6" )"
            R"(face="Arial">)"
                + Heading + "</font></p></td>" },
        false,
        fiveSections() + times(7, "<font size=\"2\" face=\"Arial\">")
            + QStringList { "<font size=\"1\" face=\"Arial\">" },
        CentredEnd });

    // Patterns with both a start and an end mark cover the whole line, while the free parts
    // between leave room for further attributes. The two bare paragraph patterns accept any
    // paragraph that fits on one line. The size of 25 is asked for four times, once for each of
    // the four input fields: name, password, its repeat and the e-mail address.
    pages.append({ "User Registration",
        QStringList { "<body>", "", "~^<p>.*\\[OtherWeb\\].*</p>$", "~^<p>.*</p>$", "~^<p>.*</p>$", "<hr>",
            "", "<form action=\"SomeScript.php\" method=\"POST\">", " <h2>Form Submission</h2>",
            "~^ <p>Make up a username:<br>$",
            "~^ <input type=\"text\".*name=\"Username\".* -- <em>you can use mixed case</em><br>$",
            "~^ Make up a password:<br>$",
            "~^ <input type=\"password\".*name=\"Password\".* -- <em>keep this private!</em><br>$",
            "~^ Enter password again:<br>$",
            "~^ <input type=\"password\".*name=\"PasswordVerify\".* -- <em>for verification</em><br>$",
            "~^ Enter e-mail address:<br>$",
            "~^ <input type=\"text\".*name=\"EmailAddress\".* -- <em>if you have one</em>",
            " <h2><input type=\"submit\" value=\"Register Me\"> <input type=\"reset\" value=\"Clear "
            "Form\"></h2>",
            "</form>", "" }
            + footer("[OrganizationName]", "1997", true),
        false, times(4, "size=\"25\""), "Revised: July 04, 2003 11:17:20.</h5>" });

    // The four equal section headings stand in the ordered lines, after the main heading, while
    // the five body texts go in the second list. The main heading has its own wording and does not
    // use the Heading constant.
    pages.append({ "Wide Body With Headings",
        QStringList { Centred, "",
            R"(  <td align="center" colspan="2"><font size="5" face="Arial">Main Heading Goes Here</font></td>)" }
            + times(4, R"(  <td colspan="2"><font size="4">Section Heading Goes Here</font></td>)"),
        false, times(5, "<font size=\"2\" face=\"Arial\">"), CentredEnd });
    return pages;
}

// Each target is the name of another frame in the same set, so renaming a frame means changing
// both places. The pages are numbered from 1 in the order in which the frames appear, with nested
// ones counted in passing.
QList<RequiredText> frameSets()
{
    // One space indents frames in the outer frameset and two those in a nested one. The left frame
    // of "Nested Hierarchy" is the exception: it lies in the outer frameset but has two.
    const QString one = QStringLiteral(" "), two = QStringLiteral("  ");
    // In the rows and cols lists a plain number is in pixels and a star takes what is left: with
    // "64,*,64" a window 600 pixels high leaves 472 for the middle. A nested frameset fills one
    // such place, so it counts as one entry of the outer list.
    return {
        frameSet("Banner and Contents",
            { "<frameset rows=\"64,*\">", fixedFrame(one, "banner", "contents", "SomePage1.htm"),
                " <frameset cols=\"150,*\">", targetingFrame(two, "contents", "main", "SomePage2.htm"),
                plainFrame(two, "main", "SomePage3.htm"), " </frameset>" }),
        frameSet("Contents",
            { "<frameset cols=\"150,*\">", targetingFrame(one, "contents", "main", "SomePage1.htm"),
                plainFrame(one, "main", "SomePage2.htm") }),
        frameSet("Footer",
            { "<frameset rows=\"*,64\">", plainFrame(one, "main", "SomePage1.htm"),
                fixedFrame(one, "footer", "main", "SomePage2.htm") }),
        frameSet("Footnotes",
            { "<frameset rows=\"*,20%\">", targetingFrame(one, "main", "footnotes", "SomePage1.htm"),
                plainFrame(one, "footnotes", "SomePage2.htm") }),
        frameSet("Header",
            { "<frameset rows=\"64,*\">", fixedFrame(one, "header", "main", "SomePage1.htm"),
                plainFrame(one, "main", "SomePage2.htm") }),
        frameSet("Header, Footer and Contents",
            { "<frameset rows=\"64,*,64\">", fixedFrame(one, "top", "contents", "SomePage1.htm"),
                " <frameset cols=\"150,*\">", targetingFrame(two, "contents", "main", "SomePage2.htm"),
                plainFrame(two, "main", "SomePage3.htm"), " </frameset>",
                fixedFrame(one, "bottom", "contents", "SomePage4.htm") }),
        frameSet("Horizontal Split",
            { "<frameset rows=\"*,*\">", plainFrame(one, "top", "SomePage1.htm"),
                plainFrame(one, "bottom", "SomePage2.htm") }),
        frameSet("Nested Hierarchy",
            { "<frameset cols=\"150,*\">", fixedFrame(two, "left", "rtop", "SomePage1.htm"),
                " <frameset rows=\"20%,*\">", targetingFrame(two, "rtop", "rbottom", "SomePage2.htm"),
                plainFrame(two, "rbottom", "SomePage3.htm"), " </frameset>" }),
        frameSet("Top-Down Hierarchy",
            { "<frameset rows=\"64,25%,*\">", fixedFrame(one, "top", "middle", "SomePage1.htm"),
                targetingFrame(one, "middle", "bottom", "SomePage2.htm"),
                plainFrame(one, "bottom", "SomePage3.htm") }),
        frameSet("Vertical Split",
            { "<frameset cols=\"*,*\">", plainFrame(one, "left", "SomePage1.htm"),
                plainFrame(one, "right", "SomePage2.htm") }),
    };
}

} // namespace

QList<RequiredText> requiredTexts()
{
    // The 25 normal pages come first and the 10 frame sets after them, 35 entries in all. Each
    // call builds the whole list again, so a caller that needs it often should keep the result.
    return normalPages() + frameSets();
}
