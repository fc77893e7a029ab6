// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>
#include <utility>

namespace lorvane::toolkit {

// Runs a handler; an error that escapes it ends it and goes to the default error display.
void guarded(const std::function<void()> &handler);

// True while a modal window other than this window (or one of its own) is shown above it.
// A click can arrive late, as an access key's delayed click does: such a window must not act.
// Objects that are not windows are never blocked.
bool blockedByModal(const QObject *window);

// Connects a signal to a handler of the receiver window, run through guarded() unless the
// window is blocked by a modal one. The signal's arguments are dropped: handlers read the
// fields themselves.
template <typename Sender, typename Signal, typename Receiver, typename Handler>
QMetaObject::Connection connectHandler(
    Sender *sender, Signal signal, Receiver *receiver, Handler handler)
{
    return QObject::connect(sender, signal, receiver, [receiver, handler] {
        if (!blockedByModal(receiver))
            guarded([&] { (receiver->*handler)(); });
    });
}

} // namespace lorvane::toolkit
