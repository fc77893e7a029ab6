// SPDX-License-Identifier: GPL-3.0-or-later
// The help text as screen readers get it: a document to read by line, its links as links.
#pragma once

class QAccessibleInterface;
class QTextBrowser;

namespace lorvane::toolkit {

// The accessible interface of the help window's text. It gives the text a caret to read by,
// reading starts at the topic shown, and a link selected by Tab takes the screen reader's focus.
QAccessibleInterface *helpDocumentAccessible(QTextBrowser *browser);

} // namespace lorvane::toolkit
