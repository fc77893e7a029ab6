// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/focus_keeper.h"

#include <QApplication>
#include <QFocusEvent>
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

} // namespace

// Runs before Qt moves the focus, so that a field may keep it and the event does not act.
bool FocusGuard::refuses(QObject *receiver, QEvent *event)
{
    QWidget *target = nullptr;
    switch (event->type()) {
    case QEvent::FocusIn:
        if (dynamic_cast<FocusKeeper *>(receiver))
            m_lender = nullptr;
        return false;
    case QEvent::FocusOut: {
        // A menu used from the keyboard borrows the focus and gives it back.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if ((reason == Qt::MenuBarFocusReason || reason == Qt::PopupFocusReason)
            && dynamic_cast<FocusKeeper *>(receiver))
            m_lender = static_cast<QWidget *>(receiver);
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (receiver->isWidgetType())
            target = clickFocusTarget(static_cast<QWidget *>(receiver));
        break;
    case QEvent::MouseButtonRelease:
        if (m_swallowRelease) {
            m_swallowRelease = false;
            return true;
        }
        return false;
    case QEvent::Shortcut:
        // A button's access key clicks it without moving the focus; a label's moves it.
        if (auto *label = qobject_cast<QLabel *>(receiver))
            target = label->buddy();
        break;
    default:
        return false;
    }
    QWidget *focus = QApplication::focusWidget();
    // The menu bar holds the focus only while its menus are used from the keyboard.
    if (m_lender && (!focus || qobject_cast<QMenuBar *>(focus)))
        focus = m_lender;
    auto *keeper = dynamic_cast<FocusKeeper *>(focus);
    if (!keeper || !target || target == focus || target->window() != focus->window())
        return false;
    if (!keeper->keepsFocusFrom(target))
        return false;
    m_swallowRelease = event->type() != QEvent::Shortcut;
    return true;
}

} // namespace lorvane::toolkit
