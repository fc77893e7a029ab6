// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/focus_keeper.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>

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

} // namespace

FocusKeeper *FocusGuard::keeperOf(QWidget *window) const
{
    QWidget *focus = window->focusWidget();
    // The menu bar holds the focus only while its menus are used from the keyboard.
    if (m_lender && m_lender->window() == window && (!focus || qobject_cast<QMenuBar *>(focus)))
        focus = m_lender;
    return dynamic_cast<FocusKeeper *>(focus);
}

// Runs before Qt moves the focus, so that a field may keep it and the event does not act.
bool FocusGuard::refuses(QObject *receiver, QEvent *event)
{
    if (!receiver->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(receiver);
    QWidget *target = nullptr;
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
    case QEvent::WindowActivate:
        // Leaving the window ended the menu bar's keyboard use, but Qt would still give the
        // focus back to the menu bar: it goes back to the keeper that lent it.
        if (m_lender && m_lender->window() == widget) {
            QWidget *focus = widget->focusWidget();
            if (!focus || qobject_cast<QMenuBar *>(focus))
                m_lender->setFocus(Qt::ActiveWindowFocusReason);
        }
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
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
    QWidget *window = target ? target->window() : widget->window();
    FocusKeeper *keeper = keeperOf(window);
    if (!keeper || dynamic_cast<FocusKeeper *>(target ? target : widget) == keeper)
        return false;
    if (!keeper->keepsFocusFrom(target))
        return false;
    m_swallowRelease
        = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    return true;
}

} // namespace lorvane::toolkit
