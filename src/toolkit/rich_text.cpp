// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/rich_text.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextTable>
#include <algorithm>

namespace lorvane::toolkit {

// Answers questions about a text document in its character positions: which ranges are links, and
// which table row a position belongs to. Both only read the document.
std::vector<TextLink> linksOf(const QTextDocument &document)
{
    std::vector<TextLink> links;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QString href = fragment.charFormat().anchorHref();
            if (!fragment.charFormat().isAnchor() || href.isEmpty())
                continue;
            const int start = fragment.position();
            const int end = start + fragment.length();
            // A change of format inside a link splits it into fragments: 3 to 7 and 7 to 9 with
            // one target become 3 to 9. A paragraph break takes a position itself, so a link
            // across it stays two entries.
            if (!links.empty() && links.back().end == start && links.back().href == href)
                links.back().end = end;
            else
                links.push_back({ start, end, href });
        }
    }
    return links;
}

TableRow rowAt(const QTextDocument &document, int position)
{
    // The count includes the final paragraph mark, so this is the last position a cursor can take.
    const int last = document.characterCount() - 1;
    QTextCursor cursor(const_cast<QTextDocument *>(&document));
    cursor.setPosition(std::clamp(position, 0, last));
    // A table's own marks lie in no cell.
    if (QTextTable *table = cursor.currentTable(); table && table->cellAt(cursor).isValid())
        return { table, table->cellAt(cursor).row() };
    if (position <= 0 || position > last)
        return { nullptr, 0 };
    // Directly behind a table counts as its last row: with lastPosition() 20, position 21 gives
    // rows() - 1.
    cursor.setPosition(position - 1);
    QTextTable *table = cursor.currentTable();
    if (table && table->lastPosition() + 1 == position)
        return { table, table->rows() - 1 };
    return { nullptr, 0 };
}

} // namespace lorvane::toolkit
