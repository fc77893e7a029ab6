// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/announcer.h"

#include "toolkit/accessibility.h"

#include <QApplication>

namespace lorvane::toolkit {

Announcer::Announcer(QWidget *window)
    : QWidget(window)
{
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
}

AnnouncerAccessible::AnnouncerAccessible(Announcer *announcer)
    : QAccessibleWidget(announcer, QAccessible::Notification)
{ }

QAccessibleInterface *AnnouncerAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(qApp);
}

QString AnnouncerAccessible::text(QAccessible::Text t) const
{
    return t == QAccessible::Name ? widget()->accessibleName() : QString();
}

void announce(QWidget *window, const QString &text)
{
    window = window->window();
    auto *announcer = window->findChild<Announcer *>(QString(), Qt::FindDirectChildrenOnly);
    if (!announcer)
        announcer = new Announcer(window);
    // Showing it again is what makes it heard; its parent window shows no change.
    announcer->hide();
    announcer->setAccessibleName(text);
    announcer->show();
}

} // namespace lorvane::toolkit
