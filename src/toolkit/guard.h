// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>
#include <utility>

namespace lorvane::toolkit {

// Runs a handler; an error that escapes it ends it and goes to the default error display.
void guarded(const std::function<void()> &handler);

// Connects a signal to a handler of the receiver, run through guarded(). The signal's
// arguments are dropped: handlers read the fields themselves.
template <typename Sender, typename Signal, typename Receiver, typename Handler>
QMetaObject::Connection connectHandler(
    Sender *sender, Signal signal, Receiver *receiver, Handler handler)
{
    return QObject::connect(sender, signal, receiver,
        [receiver, handler] { guarded([&] { (receiver->*handler)(); }); });
}

} // namespace lorvane::toolkit
