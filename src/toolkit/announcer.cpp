// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/announcer.h"

#include "toolkit/accessibility.h"
#include "toolkit/qt_text.h"
#include "toolkit/texts.h"

#include <QApplication>

namespace lorvane::toolkit {

// The window owns the announcer and must not be null. As a child made without show(), it stays
// hidden until announce shows it.
Announcer::Announcer(QWidget *window)
    : QWidget(window)
{
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Without any area it paints nothing, even while it is shown.
    setGeometry(0, 0, 0, 0);
    window->installEventFilter(this);
}

bool Announcer::eventFilter(QObject *watched, QEvent *event)
{
    // Hidden with its window: shown again with it, it would say its old text once more.
    if (watched == parentWidget() && event->type() == QEvent::Hide)
        hide();
    // The event is only observed, so the window still handles it.
    return false;
}

AnnouncerAccessible::AnnouncerAccessible(Announcer *announcer)
    : QAccessibleWidget(announcer, QAccessible::Notification)
{ }

// Reported directly under the application, though as a widget it is a child of the window.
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
    // Any widget of the window may be passed. Searching only the top-level window's direct
    // children finds the one announcer made earlier, so repeated calls reuse it.
    window = window->window();
    auto *announcer = window->findChild<Announcer *>(QString(), Qt::FindDirectChildrenOnly);
    if (!announcer)
        announcer = new Announcer(window);
    // Showing it again is what makes it heard; its parent window shows no change.
    announcer->hide();
    // Set while hidden, so the new text is in place when it appears.
    announcer->setAccessibleName(text);
    announcer->show();
}

QString spokenTime(const QString &hours, const QString &minutes, const QString &seconds)
{
    namespace a11y = msg::a11y;
    auto part = [](QString number, std::string_view one, std::string_view many) {
        // "05" is said "5"; 0 and 1 take the singular.
        while (number.size() > 1 && number.startsWith(QLatin1Char('0')))
            number.remove(0, 1);
        // Trimming stops at one digit, so "00" becomes "0" and still counts as singular.
        const bool singular = number == QLatin1String("0") || number == QLatin1String("1");
        return number + QLatin1Char(' ') + qs(singular ? one : many);
    };
    // "01", "00", "05" give "1 heure 0 minute 5 secondes".
    return part(hours, a11y::hour, a11y::hours) + QLatin1Char(' ')
        + part(minutes, a11y::minute, a11y::minutes) + QLatin1Char(' ')
        + part(seconds, a11y::second, a11y::seconds);
}

} // namespace lorvane::toolkit
