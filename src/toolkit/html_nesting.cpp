// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/html_nesting.h"

#include "toolkit/html_tags.h"

#include <QString>
#include <algorithm>
#include <array>
#include <vector>

namespace lorvane::toolkit {

namespace {

// Elements that hold no others, and those that Qt ends at the next of their kind: many of
// them in a row do not nest.
bool nests(const QString &name)
{
    static constexpr std::array<const char16_t *, 29> flat { u"area", u"base", u"basefont", u"br",
        u"col", u"embed", u"frame", u"hr", u"img", u"input", u"isindex", u"keygen", u"link",
        u"meta", u"param", u"source", u"track", u"wbr", u"p", u"li", u"dt", u"dd", u"tr", u"td",
        u"th", u"thead", u"tbody", u"tfoot", u"caption" };
    // The comparison heeds case, so the name must come in lower case.
    return std::none_of(
        flat.begin(), flat.end(), [&name](const char16_t *f) { return name == QStringView(f); });
}

} // namespace

HtmlNesting htmlNesting(QStringView html, int enough)
{
    std::vector<QString> open;
    int tables = 0;
    HtmlNesting most;
    HtmlTags tags(html);
    // The count stops at enough + 1, which tells the caller that the limit is passed: with enough
    // 64, at the 65th open element. It also bounds the open list, and so the search that each end
    // tag makes through it. Tables alone do not stop the reading.
    while (most.elements <= enough) {
        const std::optional<HtmlTag> tag = tags.next();
        if (!tag)
            break;
        const QString name = tag->name.toString().toLower();
        if (tag->closing) {
            const auto latest = std::find(open.rbegin(), open.rend(), name);
            if (latest == open.rend())
                continue;
            // A reverse iterator's base lies one past its element. With div, table, b open,
            // "</table>" gives the index 1: table and b go, div stays.
            const auto first = latest.base() - 1;
            // Counted before the erase, while the tables closed along with the element are still
            // in the list.
            tables -= static_cast<int>(std::count(first, open.end(), QStringLiteral("table")));
            open.erase(first, open.end());
            continue;
        }
        if (tag->holdsRawText || tag->selfClosed || !nests(name))
            continue;
        open.push_back(name);
        if (name == u"table")
            ++tables;
        most.elements = std::max(most.elements, static_cast<int>(open.size()));
        most.tables = std::max(most.tables, tables);
    }
    return most;
}

} // namespace lorvane::toolkit
