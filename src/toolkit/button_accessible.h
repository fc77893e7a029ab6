// SPDX-License-Identifier: GPL-3.0-or-later
// Push buttons as screen readers get them: as Qt gives them, but the focus asked for by a screen
// reader goes by the same rule as a click.
#pragma once

#include <QString>

class QAccessibleInterface;
class QPushButton;

namespace lorvane::toolkit {

// The name of a control with this caption: no "&", no blanks around it.
QString accessibleCaption(const QString &caption);

// The accessible interface of a plain push button (no menu, not checkable): role, name, state
// and actions as Qt's own, the set-focus action refused while the focus must stay where it is.
QAccessibleInterface *pushButtonAccessible(QPushButton *button);

} // namespace lorvane::toolkit
