// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/accessible_text.h"

namespace lorvane::toolkit {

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
    return spokenText().mid(start, end - start);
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
