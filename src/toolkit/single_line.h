// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QObject;

namespace lorvane::toolkit {

// What comes before the first line break (CR or LF) of text: all a single-line field can hold.
QString firstLine(const QString &text);

// Makes a line edit keep, of every text put into it (typed, pasted, dropped), what comes before
// the first line break; called for every widget as it is polished, it leaves any other widget,
// the masked field and a line edit with a validator of its own as they are.
void keepSingleLine(QObject *widget);

} // namespace lorvane::toolkit
