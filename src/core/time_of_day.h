// SPDX-License-Identifier: GPL-3.0-or-later
// Conversions between a time-of-day text and a fraction of a day.
#pragma once

#include <string>
#include <string_view>

namespace lorvane::core {

// How the system shows a time of day (its long time format).
struct TimeSettings
{
    std::string separator = ":"; // one character, UTF-8
    bool leadingZero = true; // "hh" vs "h"
    bool twelveHour = false; // "AMPM" in the long time format
    bool markerBefore = false; // "AMPM " in front instead of " AMPM" behind
    std::string am = "am";
    std::string pm = "pm";
    bool operator==(const TimeSettings &) const = default;
};

// Reads "h[:m[:s]]" (spaces allowed around each part) as a fraction of a day in [0, 1).
// Throws ConvertError (msg::notATime naming the whole text) on anything else or out of range.
double TextToTime(std::string_view text, const TimeSettings &settings);

// Formats the time of day of dayFraction (days; sign dropped, whole days dropped, rounded to
// the millisecond, non-finite read as 0) in the long time format. Never throws.
std::string TimeToText(double dayFraction, const TimeSettings &settings);

// Formats hours (0..23), minutes and seconds in the long time format. Never throws.
std::string formatTime(int hours, int minutes, int seconds, const TimeSettings &settings);

} // namespace lorvane::core
