// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace lorvane::toolkit {

// One of the program's pictures, by its name in the icons resource; the same icon every time.
QIcon picture(const char *name);

} // namespace lorvane::toolkit
