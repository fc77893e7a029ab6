// SPDX-License-Identifier: GPL-3.0-or-later
// The help file split into topics, on any text and any anchor asked: the topic found lies in the
// text after its head, read again on its own it is one topic from its start to its end, and its
// own name finds a topic of that name.
#include "fuzz_input.h"

#include "toolkit/help_topics.h"

#include <QString>

using namespace lorvane;
using fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::Input input(data, size);
    // The anchor asked, up to its first line end; the help text after it.
    std::string anchor;
    for (std::uint8_t c = input.byte(); c != 0 && c != '\n'; c = input.byte())
        anchor += static_cast<char>(c);
    const std::string_view rest = input.rest();
    const QString html = QString::fromUtf8(rest.data(), static_cast<qsizetype>(rest.size()));
    const toolkit::HelpTopic topic = toolkit::helpTopic(
        html, QString::fromUtf8(anchor.data(), static_cast<qsizetype>(anchor.size())));
    require(0 <= topic.head && topic.head <= topic.start && topic.start <= topic.end
            && topic.end <= html.size(),
        "head, start and end in order within the text");
    require(
        !topic.name.isEmpty() || (topic.head == 0 && topic.start == 0 && topic.end == html.size()),
        "a text without topics is one topic, the whole text");
    if (topic.name.isEmpty())
        return 0;
    const QString own = html.sliced(topic.start, topic.end - topic.start);
    const toolkit::HelpTopic alone = toolkit::helpTopic(own, {});
    require(
        alone.name == topic.name && alone.head == 0 && alone.start == 0 && alone.end == own.size(),
        "a topic read on its own is one topic, from its start to its end",
        topic.name.toStdString());
    require(toolkit::helpTopic(html, topic.name).name == topic.name,
        "a topic's name finds a topic of that name", topic.name.toStdString());
    return 0;
}
