// SPDX-License-Identifier: GPL-3.0-or-later
// The program's invariants as the monkey checks them after each event: each fault is told as a
// sentence for the log, no fault as an empty text.
#pragma once

#include "gui_test.h"

#include <QString>

namespace lorvane::toolkit {
class MaskEdit;
}

namespace lorvane::test::monkey {

// Empty when the message is one that the program can show, in the way it shows it.
QString messageFault(const Message &m);
// Empty when a masked field shows eight cells, separators at 2 and 5, digits or blanks elsewhere,
// reads the same text with spaces for blanks, and has not let the focus go while incomplete.
QString maskFault(const toolkit::MaskEdit *field);
// True when after is what a command's normalisation and zero fill may make of before.
bool rewrittenByCommand(const QString &before, const QString &after);

} // namespace lorvane::test::monkey
