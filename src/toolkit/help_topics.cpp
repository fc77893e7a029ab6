// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/help_topics.h"

#include "toolkit/html_tags.h"

#include <algorithm>

namespace lorvane::toolkit {

namespace {

// "contexte" and a number: the names that the viewer asks for a context by.
bool opensTopic(QStringView name)
{
    constexpr QStringView prefix = u"contexte";
    // A bare prefix is refused here, since all_of is true for an empty range.
    if (!name.startsWith(prefix) || name.size() == prefix.size())
        return false;
    const QStringView number = name.sliced(prefix.size());
    return std::all_of(
        number.begin(), number.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

QString HelpTopic::text(QStringView html) const
{
    QString text;
    // Without topics, head and start are 0 and end is the length: the whole text comes back.
    text.reserve(head + end - start);
    text.append(html.first(head)).append(html.sliced(start, end - start));
    return text;
}

HelpTopic helpTopic(QStringView html, QStringView anchor)
{
    const qsizetype length = html.size();
    HelpTopic first { 0, 0, length, {}, false };
    HelpTopic current = first;
    int topics = 0;
    // The topic that holds the anchor; an anchor before the first topic is the first topic's.
    int foundIn = -1;
    HtmlTags tags(html);
    while (const std::optional<HtmlTag> tag = tags.next()) {
        if (tag->closing || tag->name.compare(u"a", Qt::CaseInsensitive) != 0)
            continue;
        const std::optional<QStringView> name = htmlAttribute(tag->attributes, u"name");
        if (!name)
            continue;
        if (opensTopic(*name)) {
            // The opener after the anchor's topic ends it. An anchor before all topics gives
            // foundIn 0 while topics is 0, so the first opener passes and the second ends the
            // topic.
            if (foundIn >= 0 && foundIn < topics) {
                current.end = tag->start;
                break;
            }
            if (topics == 0)
                first.head = tag->start;
            else if (topics == 1)
                first.end = tag->start;
            // The end stays the text's length unless a later opener cuts it, as for the last
            // topic.
            current = { first.head, tag->start, length, name->toString(), false };
            if (topics == 0)
                first = current;
            ++topics;
        }
        // Tested after the count goes up, so an opener's name belongs to the topic it opens: at
        // the third, topics is 3 and foundIn 2. Of duplicate names, the first wins.
        if (foundIn < 0 && !anchor.isEmpty() && *name == anchor)
            foundIn = std::max(topics - 1, 0);
    }
    if (foundIn < 0)
        return first;
    current.found = true;
    return current;
}

} // namespace lorvane::toolkit
