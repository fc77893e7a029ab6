// SPDX-License-Identifier: GPL-3.0-or-later
// Buttons as screen readers name and describe them.
#include "toolkit/accessibility.h"

#include <QPushButton>

namespace lorvane::toolkit {

namespace {

// The name of a control with this caption: no "&", no blanks around it.
QString accessibleCaption(const QString &caption)
{
    QString name = caption;
    // "&&" stands for one "&".
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (name.at(i) == QLatin1Char('&'))
            name.remove(i, 1);
    }
    return name.trimmed();
}

} // namespace

void describeButtons(QWidget *window)
{
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        button->setAccessibleName(accessibleCaption(button->text()));
        button->setAccessibleDescription(button->statusTip().trimmed());
    }
}

} // namespace lorvane::toolkit
