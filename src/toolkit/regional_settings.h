// SPDX-License-Identifier: GPL-3.0-or-later
// The system's regional time settings, as the quick calculator uses them.
#pragma once

#include "core/time_of_day.h"

class QLocale;

namespace lorvane::toolkit {

// The time settings that a system locale asks for.
core::TimeSettings timeSettingsFrom(const QLocale &locale);

} // namespace lorvane::toolkit
