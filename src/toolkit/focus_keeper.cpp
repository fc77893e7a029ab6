// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/focus_keeper.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <utility>

namespace lorvane::toolkit {

namespace {

// The widget that a click on w gives the focus to, found as Qt itself looks for it.
QWidget *clickFocusTarget(QWidget *w)
{
    for (; w; w = w->parentWidget()) {
        QWidget *target = w->focusProxy() ? w->focusProxy() : w;
        if (target->isEnabled() && (target->focusPolicy() & Qt::ClickFocus))
            return target;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

// Tab and Shift+Tab, as Qt's widgets take them to move the focus.
bool isTab(const QKeyEvent *key)
{
    return (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
        && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

// Posted to the guard to run settle().
const QEvent::Type settleEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

} // namespace

FocusKeeper *FocusGuard::keeperOf(QWidget *window) const
{
    QWidget *focus = window->focusWidget();
    // The menu bar holds the focus only while its menus are used from the keyboard.
    if (m_lender && m_lender->window() == window && (!focus || qobject_cast<QMenuBar *>(focus)))
        focus = m_lender;
    return dynamic_cast<FocusKeeper *>(focus);
}

void FocusGuard::settleLater()
{
    if (std::exchange(m_settling, true))
        return;
    QCoreApplication::postEvent(this, new QEvent(settleEvent), Qt::HighEventPriority);
}

bool FocusGuard::event(QEvent *event)
{
    if (event->type() != settleEvent)
        return QObject::event(event);
    settle();
    return true;
}

// Qt gives the focus back from the menu bar only when the bar had it as the menus closed and
// knew where it came from; and the bar gets it again with its window. In an inactive window the
// keeper gets it when the window is active again.
void FocusGuard::settle()
{
    m_settling = false;
    if (!m_lender || QApplication::activePopupWidget())
        return;
    auto *bar = qobject_cast<QMenuBar *>(m_lender->window()->focusWidget());
    if (bar && !bar->activeAction())
        m_lender->setFocus(Qt::MenuBarFocusReason);
}

bool FocusGuard::isOtherButtonPress(const QEvent *event)
{
    return (event->type() == QEvent::MouseButtonPress
               || event->type() == QEvent::MouseButtonDblClick)
        && static_cast<const QMouseEvent *>(event)->button() != Qt::LeftButton;
}

// Runs before Qt moves the focus, so that a field may keep it and the event does not act.
bool FocusGuard::refuses(QObject *receiver, QEvent *event)
{
    if (!receiver->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(receiver);
    QWidget *target = nullptr;
    // Whatever the user does with a lent focus may end the menu bar's use of it.
    if (m_lender) {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            settleLater();
            break;
        default:
            break;
        }
    }
    switch (event->type()) {
    case QEvent::FocusIn:
        // The lent focus is back, or went on from the menu bar to another control.
        if (m_lender && widget->window() == m_lender->window() && !qobject_cast<QMenuBar *>(widget))
            m_lender = nullptr;
        return false;
    case QEvent::FocusOut: {
        // A menu used from the keyboard borrows the focus and gives it back.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if ((reason == Qt::MenuBarFocusReason || reason == Qt::PopupFocusReason)
            && dynamic_cast<FocusKeeper *>(widget))
            m_lender = widget;
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (isOtherButtonPress(event))
            return false;
        target = clickFocusTarget(widget);
        if (!target)
            return false;
        break;
    case QEvent::MouseButtonRelease:
        if (m_swallowRelease) {
            m_swallowRelease = false;
            return true;
        }
        return false;
    case QEvent::Shortcut:
        // A button's access key clicks it without moving the focus; a label's moves it.
        if (auto *label = qobject_cast<QLabel *>(widget))
            target = label->buddy();
        if (!target)
            return false;
        break;
    case QEvent::KeyPress:
        // The keeper with the focus refuses Tab itself; a menu bar holding a lent focus would
        // pass it on to the next control.
        if (!isTab(static_cast<QKeyEvent *>(event)))
            return false;
        break;
    default:
        return false;
    }
    if (!keeperRefuses(target ? target : widget, target))
        return false;
    m_swallowRelease
        = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    return true;
}

bool FocusGuard::refusesFocusTo(QWidget *target)
{
    if (m_sayingRefusal)
        return true;
    FocusKeeper *keeper = otherKeeper(target);
    if (!keeper || !keeper->wouldKeepFocusFrom(target))
        return false;
    // The keeper's message box runs an event loop of its own: said from here, the caller would
    // have no answer until the box is closed.
    m_sayingRefusal = true;
    QMetaObject::invokeMethod(
        this,
        [this, asked = QPointer(target)] {
            if (asked)
                keeperRefuses(asked, asked);
            m_sayingRefusal = false;
        },
        Qt::QueuedConnection);
    return true;
}

FocusKeeper *FocusGuard::otherKeeper(QWidget *taker) const
{
    FocusKeeper *keeper = keeperOf(taker->window());
    return dynamic_cast<FocusKeeper *>(taker) == keeper ? nullptr : keeper;
}

bool FocusGuard::keeperRefuses(QWidget *taker, QWidget *target)
{
    FocusKeeper *keeper = otherKeeper(taker);
    return keeper && keeper->keepsFocusFrom(target);
}

} // namespace lorvane::toolkit
