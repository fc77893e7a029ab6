// SPDX-License-Identifier: GPL-3.0-or-later
// The tags of an HTML text read one after the other, before Qt parses it: the help file is
// outside input, so whatever it holds is read in one pass.
#pragma once

#include <QStringView>
#include <optional>

namespace lorvane::toolkit {

struct HtmlTag
{
    // Where the tag is in the text: from its "<" to past its ">".
    qsizetype start = 0;
    qsizetype end = 0;
    // Its name as written, and what follows it up to the end of the tag.
    QStringView name;
    QStringView attributes;
    bool closing = false;
    bool selfClosed = false;
    // Script, style, title and textarea: their text is passed over with them.
    bool holdsRawText = false;
};

// Comments, declarations and the text of the elements that hold raw text hold no tags; a "<"
// of the text itself is no tag; a quoted value may hold a ">". A tag never ended runs to the
// end of the text.
class HtmlTags
{
public:
    explicit HtmlTags(QStringView html)
        : m_html(html)
    { }

    std::optional<HtmlTag> next();

private:
    QStringView m_html;
    qsizetype m_at = 0;
};

// The value of the attribute named key (in any case) of a tag's attributes, unquoted; none when
// the tag does not have it.
std::optional<QStringView> htmlAttribute(QStringView attributes, QStringView key);

} // namespace lorvane::toolkit
