// SPDX-License-Identifier: GPL-3.0-or-later
// What the keyboard goes over in a rich text: its links and its tables' rows.
#pragma once

#include <QString>
#include <vector>

class QTextDocument;
class QTextTable;

namespace lorvane::toolkit {

struct TextLink
{
    int start; // the position of its first character in the document
    int end; // the position after its last character
    QString href;
};

// The document's links in reading order, each whole even when its formatting cuts it up.
std::vector<TextLink> linksOf(const QTextDocument &document);

struct TableRow
{
    QTextTable *table; // null when the position is in no table
    int row;
};

// The table row that holds the position. A table's end mark, which stands on a line of its own
// after the table, counts as in its last row.
TableRow rowAt(const QTextDocument &document, int position);

} // namespace lorvane::toolkit
