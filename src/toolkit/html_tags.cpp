// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/html_tags.h"

#include <QString>

namespace lorvane::toolkit {

namespace {

// Finds the tags of an HTML text without building a tree. HtmlTags::next goes on from m_at, which
// it moves past what it has read, and gives nothing more once the end is reached. The attributes
// it cuts from a tag can go to htmlAttribute, which walks them for one key. Names, attributes and
// values are views of the caller's text, which must outlive them.
bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u':' || c == u'.';
}

bool holdsRawText(QStringView name)
{
    for (const char16_t *raw : { u"script", u"style", u"title", u"textarea" }) {
        if (name.compare(QStringView(raw), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

std::optional<HtmlTag> HtmlTags::next()
{
    const QStringView html = m_html;
    const qsizetype length = html.size();
    while (m_at < length) {
        const qsizetype tag = html.indexOf(u'<', m_at);
        if (tag < 0)
            break;
        qsizetype at = tag + 1;
        const QStringView rest = html.sliced(at);
        if (rest.startsWith(u"!--")) {
            // The search starts after the opening dashes, so "<!-->" does not end itself with
            // them.
            const qsizetype end = html.indexOf(u"-->", at + 3);
            m_at = end < 0 ? length : end + 3;
            continue;
        }
        if (rest.startsWith(u'!') || rest.startsWith(u'?')) {
            const qsizetype end = html.indexOf(u'>', at);
            m_at = end < 0 ? length : end + 1;
            continue;
        }
        HtmlTag found;
        found.start = tag;
        found.closing = rest.startsWith(u'/');
        if (found.closing)
            ++at;
        const qsizetype nameStart = at;
        while (at < length && isNameChar(html[at]))
            ++at;
        // Moved on even when no name follows, or the next round would find the same "<" again.
        m_at = at;
        // A "<" of the text itself.
        if (at == nameStart)
            continue;
        found.name = html.sliced(nameStart, at - nameStart);
        const qsizetype attributesStart = at;
        QChar quote;
        // A null quote means outside a quoted value. In <a title="x>y"> the first ">" is passed
        // over and the second ends the tag.
        while (at < length && (!quote.isNull() || html[at] != u'>')) {
            if (quote.isNull() && (html[at] == u'"' || html[at] == u'\''))
                quote = html[at];
            else if (html[at] == quote)
                quote = QChar();
            ++at;
        }
        found.attributes = html.sliced(attributesStart, at - attributesStart);
        // The name has at least one character, so at - 1 stays within the tag even without
        // attributes.
        found.selfClosed = html[at - 1] == u'/';
        // In a tag never ended, at is already the length, and one more would lie past the text.
        found.end = std::min(at + 1, length);
        m_at = found.end;
        if (!found.closing && holdsRawText(found.name)) {
            found.holdsRawText = true;
            const qsizetype end = html.indexOf(
                QString(QStringLiteral("</")).append(found.name), m_at, Qt::CaseInsensitive);
            // Stops before the end tag, not after it, so that the next call returns it as a
            // closing tag.
            m_at = end < 0 ? length : end;
        }
        return found;
    }
    m_at = length;
    return std::nullopt;
}

std::optional<QStringView> htmlAttribute(QStringView attributes, QStringView key)
{
    const qsizetype length = attributes.size();
    qsizetype at = 0;
    const auto skipSpaces = [&] {
        // A slash counts as a space here, so the one that ends "<br/>" becomes no name.
        while (at < length && (attributes[at].isSpace() || attributes[at] == u'/'))
            ++at;
    };
    while (true) {
        skipSpaces();
        if (at >= length)
            return std::nullopt;
        const qsizetype keyStart = at;
        while (at < length && !attributes[at].isSpace() && attributes[at] != u'='
            && attributes[at] != u'/')
            ++at;
        // A quote where a name is expected starts no value: it is a name of its own.
        if (at == keyStart)
            ++at;
        // The name is never empty, so each round moves forward and the loop ends.
        const QStringView name = attributes.sliced(keyStart, at - keyStart);
        while (at < length && attributes[at].isSpace())
            ++at;
        // Stays null for a key without "=", which is returned as a value that is there, unlike the
        // nullopt for a missing key.
        QStringView value;
        if (at < length && attributes[at] == u'=') {
            ++at;
            while (at < length && attributes[at].isSpace())
                ++at;
            if (at < length && (attributes[at] == u'"' || attributes[at] == u'\'')) {
                const QChar quote = attributes[at++];
                qsizetype end = attributes.indexOf(quote, at);
                if (end < 0)
                    end = length;
                value = attributes.sliced(at, end - at);
                at = std::min(end + 1, length);
            } else {
                const qsizetype valueStart = at;
                // Only a space ends an unquoted value: href=a/b keeps its slash.
                while (at < length && !attributes[at].isSpace())
                    ++at;
                value = attributes.sliced(valueStart, at - valueStart);
            }
        }
        // The first of several equal keys wins.
        if (name.compare(key, Qt::CaseInsensitive) == 0)
            return value;
    }
}

} // namespace lorvane::toolkit
