// SPDX-License-Identifier: GPL-3.0-or-later
// The help file split into its topics, so that the viewer parses and lays out only the one it
// shows: a topic runs from an anchor named "contexte" and a number up to the next one or the end
// of the text. What comes before the first topic, the head with the title and the character
// set, goes with each of them. A text without such an anchor is one topic, the whole text.
#pragma once

#include <QString>
#include <QStringView>

namespace lorvane::toolkit {

struct HelpTopic
{
    // The text before the first topic: html.first(head).
    qsizetype head = 0;
    // The topic: html.sliced(start, end - start).
    qsizetype start = 0;
    qsizetype end = 0;
    // The name of the anchor that opens it; empty for a text without topics.
    QString name;
    // Whether the anchor asked for is in the text; when it is not, the first topic is given.
    bool found = false;

    // The topic's own document: the head, then the topic.
    QString text(QStringView html) const;
};

// The topic that holds the anchor named anchor: the first one when anchor is empty or in no
// topic, the anchors before the first topic being the first topic's too. Anchors are the name of
// an <a> element; those in comments, in other attributes and in the text do not count. The text
// is read once, up to the end of the topic found.
HelpTopic helpTopic(QStringView html, QStringView anchor);

} // namespace lorvane::toolkit
