#include "requiredlines.h"

#include <QRegularExpression>

namespace {

const QString Heading = QStringLiteral("Your Heading Goes Here");
const QString Centred = QStringLiteral("<div align=\"center\"><center>");
const QString CentredEnd = QStringLiteral("</center></div>");

QString picture(const QString &file, int width, int height)
{
    return QStringLiteral("<img src=\"%1/%2\" width=\"%3\" height=\"%4\">")
        .arg(FixedProgramFolder, file)
        .arg(width)
        .arg(height);
}

QStringList times(int count, const QString &text)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << text;
    return list;
}

// The footer block: "<hr>", an empty line, the author line, the notice naming the owner, the revision.
QStringList footer(const QString &owner, const QString &year, bool withTime)
{
    const QString notice = year.isEmpty()
        ? QStringLiteral("~^.*\u00a9(?!.*\\d{4}).*%1.*<br>$").arg(QRegularExpression::escape(owner))
        : QStringLiteral("~^.*\u00a9.*%1.*%2.*<br>$").arg(year, QRegularExpression::escape(owner));
    return { QStringLiteral("<hr>"), QString(), QStringLiteral("<h5>Author information goes here.<br>"),
        notice,
        withTime ? QStringLiteral("Revised: July 04, 2003 11:17:20.</h5>")
                 : QStringLiteral("Revised: July 04, 2003.</h5>") };
}

QStringList noframesEnd()
{
    return { QStringLiteral(" <noframes>"), QStringLiteral("  <body>"),
        QStringLiteral("   <p>This page uses frames, but your browser doesn't support them.</p>"),
        QStringLiteral("  </body>"), QStringLiteral(" </noframes>"), QStringLiteral("</frameset>"),
        QStringLiteral("</html>") };
}

RequiredText frameSet(const QString &name, const QStringList &frameLines)
{
    RequiredText required { name, frameLines + noframesEnd(), true, {}, {} };
    return required;
}

QString fixedFrame(const QString &indent, const QString &name, const QString &target, const QString &page)
{
    return QStringLiteral("%1<frame name=\"%2\" scrolling=\"no\" noresize target=\"%3\" src=\"%4\">")
        .arg(indent, name, target, page);
}

QString targetingFrame(const QString &indent, const QString &name, const QString &target, const QString &page)
{
    return QStringLiteral("%1<frame name=\"%2\" target=\"%3\" src=\"%4\">").arg(indent, name, target, page);
}

QString plainFrame(const QString &indent, const QString &name, const QString &page)
{
    return QStringLiteral("%1<frame name=\"%2\" src=\"%3\">").arg(indent, name, page);
}

QList<RequiredText> normalPages()
{
    QList<RequiredText> pages;
    pages.append({ "Normal Page", { "<body>", "</body>", "</html>" }, true, {}, {} });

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

    pages.append({ "Centered Body", {}, false,
        { "<p align=\"center\"><font size=\"5\">Your Heading Goes Here</font></p>", "cellpadding=\"3\"",
            "width=\"100%\"", "width=\"25%\"", "width=\"50%\"", "<em>" },
        "</table>" });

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

    QStringList faq { "<hr>", "<h2><a name=\"top\">Table of Contents</a></h2>", "<ol>" };
    const QList<std::pair<QString, QString>> questions { { "how", "How do I ... ?" },
        { "where", "Where can I find ... ?" }, { "why", "Why doesn't ... ?" }, { "who", "Who is ... ?" },
        { "what", "What is ... ?" }, { "when", "When is ... ?" } };
    for (const auto &[anchor, question] : questions)
        faq << QStringLiteral("  <li><a href=\"#%1\"><strong>%2</strong></a></li>").arg(anchor, question);
    faq << "</ol>";
    for (const auto &[anchor, question] : questions) {
        faq << "<hr>" << QStringLiteral("<h3><a name=\"%1\">%2</a></h3>").arg(anchor, question)
            << "<p>[This is the answer to the question.]</p>"
            << "<h5><a href=\"#top\">Back to Top</a></h5>";
    }
    pages.append({ "Frequently Asked Questions", faq + footer("[OrganizationName]", QString(), false), false,
        {}, "Revised: July 04, 2003.</h5>" });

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

    pages.append({ "Narrow, Left-aligned Body", {}, false,
        { picture("earth.jpg", 224, 217), "Earth Photo Caption",
            "cellpadding=\"3\" cellspacing=\"0\" width=\"100%\"", "width=\"15%\"", "width=\"35%\"",
            "width=\"50%\"", "<strong>" + Heading + "</strong>" },
        "<p>&nbsp;</p>" });

    pages.append({ "Narrow, Right-aligned Body", {}, false,
        { picture("Firework.jpg", 290, 473), "fireworks photo caption", "width=\"50%\"", "width=\"40%\"",
            "width=\"10%\"", "<strong>" + Heading + "</strong>" },
        "</table>" });

    pages.append({ "One-column Body with Contents and Sidebar", {}, false,
        QStringList { picture("Fish.jpg", 147, 81), picture("Leopard.jpg", 129, 89),
            picture("earth2.jpg", 88, 85), "bgcolor=\"#000000\"", "#FFFFFF", "SECTION 1", "SECTION 2",
            "SECTION 3", "SECTION 4", "width=\"8\"", "width=\"8\"", "width=\"16%\"", "width=\"54%\"",
            "width=\"18%\"" }
            + times(3, "Ut wisi enim ad minim veniam, quis nostrud exerci taion")
            + times(18, "Title Goes Here ") + times(3, "Title Goes Here<"),
        "</table>" });

    pages.append({ "One-column Body with Contents on Left", { Centred, "" }, false,
        QStringList { picture("Fish.jpg", 188, 103), "&nbsp; ", "width=\"15\"", "width=\"80%\"", "SECTION 4" }
            + times(18, "part "),
        CentredEnd });

    pages.append({ "One-column Body with Contents on Right", { "  </tr>", "</table>" }, false,
        QStringList {
            picture("Cake.jpg", 131, 100), "width=\"15\"", "width=\"75%\"", "width=\"25%\"", "SECTION 1" }
            + times(18, "part "),
        "</table>" });

    pages.append({ "One-column Body with Staggered Sidebar", {}, false,
        QStringList { "colspan=\"2\"", "width=\"3%\"", "width=\"64%\"", "nowrap" }
            + times(3, picture("Cake.jpg", 105, 80)) + times(2, "rowspan=\"5\""),
        "</table>" });

    pages.append({ "One-column Body with Two Sidebars",
        { "<div align=\"left\">", "", "</table>", "</div>", "" }, false,
        QStringList { picture("Sunflowr.jpg", 178, 283), "Sunflower photo caption", "width=\"96%\"",
            "<font size=\"7\"" }
            + times(8, "Link to additional information.") + times(2, "rowspan=\"13\"")
            + times(2, "rowspan=\"9\""),
        "<p>&nbsp;</p>" });

    pages.append({ "One-column Body with Two-column Sidebar", { Centred, "" }, false,
        QStringList { "width=\"98%\"", "Topic ONE here", "Topic TWO here", "Topic THREE here",
            "Topic Four here", "Topic FIVE here", "&nbsp; ", "<font size=\"7\"" }
            + times(5, picture("Sunflowr.jpg", 86, 112)),
        CentredEnd });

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
    const QList<std::pair<QString, QString>> examples {
        { "information retrieval", "finds documents containing 'information' or 'retrieval'" },
        { "information or retrieval", "same as above" },
        { "information and retrieval", "finds documents containing both 'information' and 'retrieval'" },
        { "information not retrieval", "finds documents containing 'information' but not 'retrieval'" },
        { "(information not retrieval) and WAIS",
            "finds documents containing 'WAIS', plus 'information' but not 'retrieval'" },
        { "web*", "finds documents containing words starting with 'web'" },
    };
    for (const auto &[query, meaning] : examples) {
        search << QStringLiteral("  <dt><strong><tt>%1</tt></strong></dt>").arg(query)
               << QStringLiteral("  <dd>%1<br><br></dd>").arg(meaning);
    }
    search << " </dl>"
           << "</blockquote>"
           << ""
           << "<h5><a href=\"#top\">Back to Top</a></h5>"
           << "";
    pages.append({ "Search Page", search + footer("Your Company Name", "1997", true), false,
        { "size=\"35\"" }, "Revised: July 04, 2003 11:17:20.</h5>" });

    pages.append({ "Table of Contents",
        QStringList { "<hr>", "", "~^<p>.*&quot;index\\.htm&quot;.*</p>$", "",
            "<p><big><strong><a href=\"SomePage.htm\">Table of Contents Heading Page</a></strong></big>" }
            + times(3, " <li><a href=\"SomePage.htm\">Title of a Page</a></li>") + QStringList { "" }
            + footer("[OrganizationName]", "1997", true),
        false, {}, "Revised: July 04, 2003 11:17:20.</h5>" });

    pages.append({ "Three-column Body", { Centred, "" }, false,
        QStringList { "colspan=\"5\" width=\"500%\"", "<font size=\"7\">Main Heading Goes Here</font><br>",
            "<font size=\"5\">Subheading Goes Here</font>", "width=\"90%\"" }
            + times(6, "width=\"30%\"") + times(4, "width=\"5%\""),
        CentredEnd });

    pages.append({ "Two-column Body", { Centred, "" }, false,
        QStringList { "cellspacing=\"4\" width=\"94%\"", "colspan=\"3\"",
            "<em>Your Section Heading Goes Here</em>", "<font size=\"6\">" + Heading }
            + times(2, "width=\"50%\"") + times(6, "<p><font size=\"3\">"),
        CentredEnd });

    pages.append({ "Two-column Body with Contents on Left", { Centred, "", "   <br>", "  </td>" }, false,
        QStringList { picture("Fish.jpg", 188, 103), "width=\"16%\"", "width=\"10\"",
            "colspan=\"3\" width=\"60%\"", "&nbsp; " }
            + times(18, "part ") + times(2, "width=\"30%\""),
        CentredEnd });

    pages.append({ "Two-column Body with Two Sidebars", { Centred, "" }, false,
        { "Section ONE", "<p><font size=\"2\" face=\"Arial\"><strong>Section TWO", "Section THREE",
            "Section FOUR", "Section FIVE", "cellpadding=\"6\" width=\"96%\"",
            "<font size=\"1\" face=\"Arial\">" },
        CentredEnd });

    pages.append({ "Two-column Staggered Body",
        { "<body>", "", "<p align=\"center\"><font size=\"6\"><em>Your Heading Goes Here</em></font></p>", "",
            "~^<table border=\"0\" cellpadding=\"0\" cellspacing=\"8\">$" },
        false,
        QStringList { picture("earth2.jpg", 88, 85), picture("Leopard.jpg", 96, 66),
            picture("Crane.jpg", 95, 114), picture("Fish.jpg", 188, 103) }
            + times(6, " <tr>") + times(3, "align=\"right\" width=\"40%\""),
        "</table>" });

    pages.append({ "Two-column Staggered Body with Contents and Sidebar", { Centred, "" }, false,
        QStringList { "Section ONE", "Section FIVE", "colspan=\"2\" width=\"66%\"", "width=\"25%\"",
            "width=\"15%\"", "cellpadding=\"0\" cellspacing=\"0\" width=\"96%\"" }
            + times(3, "rowspan=\"7\"") + times(7, "width=\"66%\""),
        CentredEnd });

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

    pages.append({ "Wide Body With Headings", { Centred, "" }, false,
        QStringList {
            "<font size=\"5\" face=\"Arial\">Main Heading Goes Here</font>", "width=\"80%\"", "width=\"5%\"" }
            + times(4, "<font size=\"4\">Section Heading Goes Here</font>") + times(4, "width=\"60%\"")
            + times(5, "<font size=\"2\" face=\"Arial\">"),
        CentredEnd });
    return pages;
}

QList<RequiredText> frameSets()
{
    const QString one = QStringLiteral(" "), two = QStringLiteral("  ");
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
    return normalPages() + frameSets();
}
