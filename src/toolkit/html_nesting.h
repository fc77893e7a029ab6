// SPDX-License-Identifier: GPL-3.0-or-later
// How deeply the elements of an HTML text nest, read before Qt lays it out: Qt's layout takes
// time that grows fast with the depth, and for tables within tables, twofold with each one.
#pragma once

#include <QStringView>

namespace lorvane::toolkit {

struct HtmlNesting
{
    // The most elements open at once, and the most tables among them.
    int elements = 0;
    int tables = 0;
};

// The nesting of html's elements, counting only those that stay open until their end tag:
// empty elements (br, img) and those that the next of their kind ends (p, li, td) do not nest
// here. An end tag closes the latest element of its name and those opened after it; one with
// no such element open is passed over. Comments, declarations and the text of script, style,
// title and textarea hold no elements. Reading stops once more than enough elements are open:
// any text is read in one pass, and no further than that.
HtmlNesting htmlNesting(QStringView html, int enough);

} // namespace lorvane::toolkit
