// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/html_nesting.h"

#include <QString>
#include <algorithm>
#include <array>
#include <vector>

namespace lorvane::toolkit {

namespace {

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u':' || c == u'.';
}

// Elements that hold no others, and those that Qt ends at the next of their kind: many of
// them in a row do not nest.
bool nests(const QString &name)
{
    static constexpr std::array<const char16_t *, 29> flat { u"area", u"base", u"basefont", u"br",
        u"col", u"embed", u"frame", u"hr", u"img", u"input", u"isindex", u"keygen", u"link",
        u"meta", u"param", u"source", u"track", u"wbr", u"p", u"li", u"dt", u"dd", u"tr", u"td",
        u"th", u"thead", u"tbody", u"tfoot", u"caption" };
    return std::none_of(
        flat.begin(), flat.end(), [&name](const char16_t *f) { return name == QStringView(f); });
}

// Elements whose text is not markup.
bool holdsRawText(const QString &name)
{
    return name == u"script" || name == u"style" || name == u"title" || name == u"textarea";
}

} // namespace

HtmlNesting htmlNesting(QStringView html, int enough)
{
    const qsizetype length = html.size();
    std::vector<QString> open;
    int tables = 0;
    HtmlNesting most;
    qsizetype at = 0;
    while (at < length && most.elements <= enough) {
        const qsizetype tag = html.indexOf(u'<', at);
        if (tag < 0)
            break;
        at = tag + 1;
        const QStringView rest = html.sliced(at);
        if (rest.startsWith(u"!--")) {
            const qsizetype end = html.indexOf(u"-->", at + 3);
            at = end < 0 ? length : end + 3;
            continue;
        }
        if (rest.startsWith(u'!') || rest.startsWith(u'?')) {
            const qsizetype end = html.indexOf(u'>', at);
            at = end < 0 ? length : end + 1;
            continue;
        }
        const bool closing = rest.startsWith(u'/');
        if (closing)
            ++at;
        const qsizetype nameStart = at;
        while (at < length && isNameChar(html[at]))
            ++at;
        // A "<" of the text itself.
        if (at == nameStart)
            continue;
        const QString name = html.sliced(nameStart, at - nameStart).toString().toLower();
        // The attributes, up to the end of the tag; a quoted value may hold a ">".
        QChar quote;
        while (at < length && (!quote.isNull() || html[at] != u'>')) {
            if (quote.isNull() && (html[at] == u'"' || html[at] == u'\''))
                quote = html[at];
            else if (html[at] == quote)
                quote = QChar();
            ++at;
        }
        const bool selfClosed = html[at - 1] == u'/';
        ++at;
        if (closing) {
            const auto latest = std::find(open.rbegin(), open.rend(), name);
            if (latest == open.rend())
                continue;
            const auto first = latest.base() - 1;
            tables -= static_cast<int>(std::count(first, open.end(), QStringLiteral("table")));
            open.erase(first, open.end());
            continue;
        }
        if (holdsRawText(name)) {
            const qsizetype end
                = html.indexOf(QString(QStringLiteral("</") + name), at, Qt::CaseInsensitive);
            at = end < 0 ? length : end;
            continue;
        }
        if (selfClosed || !nests(name))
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
