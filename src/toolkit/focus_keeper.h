// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace lorvane::toolkit {

// A widget that may refuse to give up the focus (a masked field holding an incomplete change).
class FocusKeeper
{
public:
    virtual ~FocusKeeper() = default;
    // Asked before target takes the focus by a click, a shortcut or Tab (null when the event
    // does not name it); true keeps the focus here, having said why, and the event that asked
    // does not act.
    virtual bool keepsFocusFrom(QWidget *target) = 0;
    // True when keepsFocusFrom(target) would keep the focus here; says nothing.
    virtual bool wouldKeepFocusFrom(QWidget *target) const = 0;
};

// Asks the keeper with the focus of a window before an event may take it away, also while the
// window is not the active one. A keeper whose focus a menu has borrowed still answers for it
// until it is back, and gets it back as soon as the menu bar holds it without being used.
class FocusGuard : public QObject
{
public:
    // True when the event would take the focus from a keeper that refuses: it must not be
    // delivered.
    bool refuses(QObject *receiver, QEvent *event);
    // The same for a request that comes with no event, such as a screen reader's, whose caller
    // waits for the answer: true when target must not take the focus. The keeper says why once
    // the event loop is back; while it does, further requests are refused without a word.
    bool refusesFocusTo(QWidget *target);
    // A press or double click of another mouse button than the left one: it takes no focus.
    static bool isOtherButtonPress(const QEvent *event);

protected:
    bool event(QEvent *event) override;

private:
    // The keeper that answers for the focus of window, or null.
    FocusKeeper *keeperOf(QWidget *window) const;
    // The keeper of taker's window when it is another than taker, or null.
    FocusKeeper *otherKeeper(QWidget *taker) const;
    // True when the keeper of taker's window, being another, keeps the focus from target (null
    // when the request does not name it).
    bool keeperRefuses(QWidget *taker, QWidget *target);
    // Runs settle() once the event at hand is done, before the events already waiting.
    void settleLater();
    void settle();

    QPointer<QWidget> m_lender;
    // The release that ends a refused press must not click either.
    bool m_swallowRelease = false;
    bool m_settling = false;
    // A refused request without an event is being said.
    bool m_sayingRefusal = false;
};

} // namespace lorvane::toolkit
