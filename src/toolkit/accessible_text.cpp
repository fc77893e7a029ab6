// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/accessible_text.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace lorvane::toolkit {

namespace {

// Where the items of one kind begin and end, looked for from an offset only as far as the
// neighbouring boundaries. No item runs over the end of a line: every kind breaks there.
class Items
{
public:
    Items(const QString &text, QAccessible::TextBoundaryType type)
        : m_text(text)
        , m_type(type)
    { }

    // The start of the item that holds offset (0 <= offset < the length).
    int startAt(int offset) const
    {
        const int line = lineStart(offset);
        if (isLines())
            return line;
        if (m_type == QAccessible::NoBoundary)
            return 0;
        const QString piece = m_text.mid(line, lineEnd(offset) - line);
        QTextBoundaryFinder finder(finderType(), piece);
        finder.setPosition(offset - line);
        if (counts(finder))
            return offset;
        // Each step goes strictly back, and the start of the piece ends the search.
        for (qsizetype at = finder.toPreviousBoundary(); at > 0; at = finder.toPreviousBoundary()) {
            if (counts(finder))
                return line + static_cast<int>(at);
        }
        return line;
    }

    // The end of the item that holds offset (0 <= offset < the length).
    int endAt(int offset) const
    {
        const int line = lineEnd(offset);
        if (isLines())
            return line;
        if (m_type == QAccessible::NoBoundary)
            return length();
        const int start = lineStart(offset);
        const QString piece = m_text.mid(start, line - start);
        QTextBoundaryFinder finder(finderType(), piece);
        finder.setPosition(offset - start);
        // Each step goes strictly on, and the end of the piece (or -1 past it) ends the search.
        for (qsizetype at = finder.toNextBoundary(); at > 0 && at < piece.size();
             at = finder.toNextBoundary()) {
            if (counts(finder))
                return start + static_cast<int>(at);
        }
        return line;
    }

    int length() const { return static_cast<int>(m_text.size()); }

private:
    bool isLines() const
    {
        return m_type == QAccessible::LineBoundary || m_type == QAccessible::ParagraphBoundary;
    }

    QTextBoundaryFinder::BoundaryType finderType() const
    {
        switch (m_type) {
        case QAccessible::WordBoundary:
            return QTextBoundaryFinder::Word;
        case QAccessible::SentenceBoundary:
            return QTextBoundaryFinder::Sentence;
        default:
            return QTextBoundaryFinder::Grapheme;
        }
    }

    // Word and sentence finders also stop between two marks, which begin and end nothing.
    bool counts(const QTextBoundaryFinder &finder) const
    {
        if (!finder.isAtBoundary())
            return false;
        return finderType() == QTextBoundaryFinder::Grapheme
            || (finder.boundaryReasons()
                & (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem));
    }

    // The line that holds offset, its line feed included.
    int lineStart(int offset) const
    {
        return offset == 0 ? 0 : static_cast<int>(m_text.lastIndexOf(u'\n', offset - 1)) + 1;
    }
    int lineEnd(int offset) const
    {
        const qsizetype feed = m_text.indexOf(u'\n', offset);
        return feed < 0 ? length() : static_cast<int>(feed) + 1;
    }

    const QString &m_text;
    QAccessible::TextBoundaryType m_type;
};

enum class Side { Before, At, After };

QString itemNear(const QString &text, int offset, QAccessible::TextBoundaryType type, Side side,
    int *start, int *end)
{
    const Items items(text, type);
    const int length = items.length();
    if (offset == -1)
        offset = length;
    if (length == 0 || offset < 0 || offset > length) {
        *start = *end = -1;
        return {};
    }
    // At the end there is no character, and the other items end with the last one.
    int itemStart = length;
    int itemEnd = length;
    if (offset < length || type != QAccessible::CharBoundary) {
        const int inside = std::min(offset, length - 1);
        itemStart = items.startAt(inside);
        itemEnd = items.endAt(inside);
    }
    switch (side) {
    case Side::At:
        *start = itemStart;
        *end = itemEnd;
        break;
    case Side::Before:
        *end = itemStart;
        *start = itemStart == 0 ? 0 : items.startAt(itemStart - 1);
        break;
    case Side::After:
        *start = itemEnd;
        *end = itemEnd == length ? length : items.endAt(itemEnd);
        break;
    }
    return text.mid(*start, *end - *start);
}

} // namespace

AccessibleText::AccessibleText(QWidget *widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role)
{ }

void *AccessibleText::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibleText::text(int start, int end) const
{
    const auto [from, to] = withinText(start, end);
    return spokenText().mid(from, to - from);
}

std::pair<int, int> AccessibleText::withinText(int start, int end) const
{
    const int count = characterCount();
    start = std::clamp(start, 0, count);
    return { start, std::clamp(end, start, count) };
}

QString AccessibleText::textAtOffset(
    int offset, QAccessible::TextBoundaryType type, int *start, int *end) const
{
    return itemNear(spokenText(), offset, type, Side::At, start, end);
}

QString AccessibleText::textBeforeOffset(
    int offset, QAccessible::TextBoundaryType type, int *start, int *end) const
{
    return itemNear(spokenText(), offset, type, Side::Before, start, end);
}

QString AccessibleText::textAfterOffset(
    int offset, QAccessible::TextBoundaryType type, int *start, int *end) const
{
    return itemNear(spokenText(), offset, type, Side::After, start, end);
}

int AccessibleText::characterCount() const
{
    return static_cast<int>(spokenText().size());
}

void AccessibleText::addSelection(int start, int end)
{
    setSelection(0, start, end);
}

void AccessibleText::scrollToSubstring(int start, int)
{
    setCursorPosition(start);
}

QString AccessibleText::attributes(int offset, int *start, int *end) const
{
    const int count = characterCount();
    if (offset < 0 || offset > count) {
        *start = *end = -1;
        return {};
    }
    *start = 0;
    *end = count;
    return {};
}

} // namespace lorvane::toolkit
