// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/hints.h"

#include "core/text_rules.h"
#include "toolkit/qt_text.h"

#include <QAction>
#include <QWidget>

namespace lorvane::toolkit {

void setHint(QWidget *widget, std::string_view hint)
{
    const core::HintParts parts = core::splitHint(hint);
    widget->setToolTip(qs(parts.shortHint));
    widget->setStatusTip(qs(parts.longHint));
}

void setHint(QAction *action, std::string_view hint)
{
    action->setStatusTip(qs(core::splitHint(hint).longHint));
}

} // namespace lorvane::toolkit
