// SPDX-License-Identifier: GPL-3.0-or-later
// Buttons as screen readers name and describe them.
#include "toolkit/accessibility.h"
#include "toolkit/button_accessible.h"

#include <QPushButton>

namespace lorvane::toolkit {

void describeButtons(QWidget *window)
{
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        button->setAccessibleName(accessibleCaption(button->text()));
        button->setAccessibleDescription(button->statusTip().trimmed());
    }
}

} // namespace lorvane::toolkit
