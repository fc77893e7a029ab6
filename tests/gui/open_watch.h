// SPDX-License-Identifier: GPL-3.0-or-later
// Sees the files that the test binary opens by name while it watches, and keeps those it was
// told of from opening at all: a test that they are never opened then fails, instead of waiting
// on a FIFO or reading /dev/zero for good. Link open_watch.cpp into the binary: it stands in for
// the C library's open() and open64().
#pragma once

#include <QStringList>

namespace lorvane::test::openWatch {

// From now on, records every attempt to open one of kept, by the same name, and refuses it.
void start(const QStringList &kept);

// Stops watching; the files of kept that something tried to open, in order.
QStringList stop();

} // namespace lorvane::test::openWatch
