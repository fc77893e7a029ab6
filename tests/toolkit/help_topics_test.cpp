// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/help_topics.h"

#include <gtest/gtest.h>

namespace lorvane::toolkit {
namespace {

// Checks how helpTopic cuts one topic out of an HTML help text. A topic starts at an <a> whose
// name is "contexte" and a number, and runs to the next such anchor or the end of the text. The
// result holds positions, so text() must be given the same html that was searched; it puts
// whatever stands before the first topic in front of the chosen one. The tests go from plain
// lookups through awkward markup to a large file.
TEST(HelpTopic, RunsFromItsAnchorToTheNextTopic)
{
    const QString head = QStringLiteral("<html><head><meta charset=\"utf-8\"><title>T</title>"
                                        "</head><body>");
    // Links to c2-b from inside the first topic, so a search that took the href for the anchor
    // would return this topic instead of the second. The closing comment stands before the next
    // anchor and so still belongs here.
    const QString one = QStringLiteral("<a name=\"contexte1\"></a><h1>Un</h1>"
                                       "<a href=\"#c2-b\">b</a><a name=\"c1-a\"></a><p>a</p>"
                                       "<!-- deux -->");
    const QString two = QStringLiteral("<a name=\"contexte2\"></a><h1>Deux</h1>"
                                       "<a name=\"c2-b\"></a><p>b</p>");
    // The last topic has no anchor after it, so its text keeps the closing body and html tags,
    // which the other topics come without.
    const QString three
        = QStringLiteral("<a name=\"contexte3\"></a><h1>Trois</h1><p>c</p></body></html>");
    const QString html = head + one + two + three;
    struct Case
    {
        const char *anchor;
        QString text;
        const char *name;
        bool found;
    };
    // Names must match whole and in case: "c2" is only the start of "c2-b", and "C2-B" differs in
    // case, so both fall back. A sub-anchor such as "c1-a" yields its whole enclosing topic, named
    // "contexte1", not the part from the sub-anchor on.
    const Case cases[] = {
        { "contexte1", head + one, "contexte1", true },
        { "contexte2", head + two, "contexte2", true },
        { "contexte3", head + three, "contexte3", true },
        { "c1-a", head + one, "contexte1", true },
        { "c2-b", head + two, "contexte2", true },
        // Not there, or not asked: the first topic, as the file at its start.
        { "contexte4", head + one, "contexte1", false },
        { "c2", head + one, "contexte1", false },
        { "C2-B", head + one, "contexte1", false },
        { "", head + one, "contexte1", false },
    };
    for (const Case &c : cases) {
        const HelpTopic topic = helpTopic(html, QString::fromUtf8(c.anchor));
        EXPECT_EQ(topic.text(html).toStdString(), c.text.toStdString()) << c.anchor;
        EXPECT_EQ(topic.name.toStdString(), c.name) << c.anchor;
        EXPECT_EQ(topic.found, c.found) << c.anchor;
    }
}

// Only the name of an <a> element, in any case and quoted either way, makes an anchor; what
// looks like one anywhere else does not, and neither does a name that is no context's.
TEST(HelpTopic, FindsAnchorsOnlyWhereQtDoes)
{
    struct Case
    {
        // Labels a failure, since many rows ask for the same anchor.
        const char *what;
        const char *html;
        const char *anchor;
        const char *text;
        bool found;
    };
    // Expected text shows where topics were cut. A quoted value left open runs to the end of the
    // text: "contexte2 at the very end still names a topic, while 'contexte2>2 gives the name
    // "contexte2>2", which is not a number after "contexte", so the first topic runs on through
    // it. With no topic at all, the whole text is returned, and found still tells whether the
    // anchor exists.
    const Case cases[] = {
        { "no topic: the whole text", "<p>Seul</p><a name=\"x\"></a>", "x",
            "<p>Seul</p><a name=\"x\"></a>", true },
        { "no topic, anchor missing", "<p>Seul</p>", "contexte1", "<p>Seul</p>", false },
        { "an anchor before the first topic",
            "<a name=\"haut\"></a>H<a name=\"contexte1\">1"
            "<a name=\"contexte2\">2",
            "haut", "<a name=\"haut\"></a>H<a name=\"contexte1\">1", true },
        { "upper case, single quotes", "H<A NAME='contexte1'>1<A Name='contexte2'>2", "contexte2",
            "H<A Name='contexte2'>2", true },
        { "unquoted, spaces around =", "H<a name=contexte1>1<a id=x name = contexte2 >2",
            "contexte2", "H<a id=x name = contexte2 >2", true },
        { "in a comment", "<a name=\"contexte1\">1<!-- <a name=\"contexte2\"> -->2", "contexte2",
            "<a name=\"contexte1\">1<!-- <a name=\"contexte2\"> -->2", false },
        { "in a link and the text",
            "<a name=\"contexte1\">1 contexte2 <a href=\"#contexte2\">l</a>"
            "<a title=\"contexte2\">",
            "contexte2",
            "<a name=\"contexte1\">1 contexte2 <a href=\"#contexte2\">l</a><a title=\"contexte2\">",
            false },
        { "in another attribute's quotes",
            "<a name=\"contexte1\">1<img alt='<a name=\"contexte2\">'>2", "contexte2",
            "<a name=\"contexte1\">1<img alt='<a name=\"contexte2\">'>2", false },
        { "in a script", "<a name=\"contexte1\">1<script>'<a name=\"contexte2\">'</script>2",
            "contexte2", "<a name=\"contexte1\">1<script>'<a name=\"contexte2\">'</script>2",
            false },
        { "on another element", "<a name=\"contexte1\">1<abbr name=\"contexte2\">2", "contexte2",
            "<a name=\"contexte1\">1<abbr name=\"contexte2\">2", false },
        // A sub-anchor of that name is still an anchor to go to, in its topic.
        { "no number, upper case, letters",
            "<a name=\"contexte1\">1<a name=\"contexte\">"
            "<a name=\"Contexte2\"><a name=\"contexte2b\">",
            "contexte2b",
            "<a name=\"contexte1\">1<a name=\"contexte\"><a name=\"Contexte2\">"
            "<a name=\"contexte2b\">",
            true },
        { "an end tag", "<a name=\"contexte1\">1</a name=\"contexte2\">2", "contexte1",
            "<a name=\"contexte1\">1</a name=\"contexte2\">2", true },
        { "a tag never ended", "<a name=\"contexte1\">1<a name=\"contexte2", "contexte2",
            "<a name=\"contexte2", true },
        { "a quote never ended", "<a name=\"contexte1\">1<a name='contexte2>2", "contexte1",
            "<a name=\"contexte1\">1<a name='contexte2>2", true },
        { "a comment never ended", "<a name=\"contexte1\">1<!-- <a name=\"contexte2\">",
            "contexte2", "<a name=\"contexte1\">1<!-- <a name=\"contexte2\">", false },
        { "empty", "", "contexte1", "", false },
    };
    for (const Case &c : cases) {
        const QString html = QString::fromUtf8(c.html);
        const HelpTopic topic = helpTopic(html, QString::fromUtf8(c.anchor));
        EXPECT_EQ(topic.text(html).toStdString(), c.text) << c.what;
        EXPECT_EQ(topic.found, c.found) << c.what;
    }
}

// A help file as large as the viewer shows, of topics only, is read to its last topic.
TEST(HelpTopic, ReadsALargeFileToItsEnd)
{
    QString html;
    int topics = 0;
    // Pieces are added whole, so the text ends on a complete topic once it reaches 2,097,152
    // UTF-16 units, after about 47,000 topics. Numbering starts at 1, and topics is left holding
    // the last number used.
    while (html.size() < 2 * 1024 * 1024)
        html += QStringLiteral("<a name=\"contexte%1\"></a><p>%1 &lt; <b>").arg(++topics);
    const QString last = QStringLiteral("contexte%1").arg(topics);
    const HelpTopic topic = helpTopic(html, last);
    EXPECT_TRUE(topic.found);
    EXPECT_EQ(topic.name.toStdString(), last.toStdString());
    // end is one past the topic's last character, so for the last topic it equals the size of the
    // text.
    EXPECT_EQ(topic.end, html.size());
    // An unknown name falls back to the first topic, which ends where the second one's tag opens:
    // at 37, the length of the first piece.
    EXPECT_EQ(helpTopic(html, u"nulle-part").end, html.indexOf(u"<a name=\"contexte2\""));
}

} // namespace
} // namespace lorvane::toolkit
