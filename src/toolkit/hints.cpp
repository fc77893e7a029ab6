// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/hints.h"

#include "toolkit/qt_text.h"

#include <QAction>
#include <QWidget>

namespace lorvane::toolkit {

// Cuts a hint at its first bar and hands the parts to Qt: a widget takes both, an action only the
// long one.
HintParts splitHint(std::string_view hint)
{
    const auto bar = hint.find('|');
    if (bar == std::string_view::npos)
        return { std::string(hint), std::string(hint) };
    // "Open|Opens a|b" gives "Open" and "Opens a|b"; a bar at either end leaves that part empty.
    return { std::string(hint.substr(0, bar)), std::string(hint.substr(bar + 1)) };
}

void setHint(QWidget *widget, std::string_view hint)
{
    const HintParts parts = splitHint(hint);
    widget->setToolTip(qs(parts.shortHint));
    widget->setStatusTip(qs(parts.longHint));
}

void setHint(QAction *action, std::string_view hint)
{
    action->setStatusTip(qs(splitHint(hint).longHint));
}

} // namespace lorvane::toolkit
