// SPDX-License-Identifier: GPL-3.0-or-later
// Times of day: an exact type, its text conversions, the sum past midnight and the gap.
#pragma once

#include <chrono>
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

// A time of day: whole seconds since midnight, 0 to 86399.
class TimeOfDay
{
public:
    static constexpr std::chrono::seconds day { 86400 };

    // Midnight.
    constexpr TimeOfDay() = default;
    // The time of day sinceMidnight after midnight, whole days dropped; a negative value counts
    // back from midnight. Never throws.
    explicit constexpr TimeOfDay(std::chrono::seconds sinceMidnight)
        : m_sinceMidnight(sinceMidnight % day)
    {
        if (m_sinceMidnight < std::chrono::seconds::zero())
            m_sinceMidnight += day;
    }

    // Seconds since midnight, 0 to 86399.
    constexpr std::chrono::seconds sinceMidnight() const { return m_sinceMidnight; }
    constexpr int hours() const { return static_cast<int>(m_sinceMidnight.count() / 3600); }
    constexpr int minutes() const { return static_cast<int>(m_sinceMidnight.count() / 60 % 60); }
    constexpr int seconds() const { return static_cast<int>(m_sinceMidnight.count() % 60); }

    constexpr bool operator==(const TimeOfDay &) const = default;

private:
    std::chrono::seconds m_sinceMidnight { 0 };
};

// Reads "h[:m[:s]]" (spaces allowed around each part) as a time of day.
// Throws ConvertError (msg::notATime naming the whole text) on anything else or out of range.
TimeOfDay TextToTime(std::string_view text, const TimeSettings &settings);

// Formats time in the long time format. Never throws.
std::string TimeToText(TimeOfDay time, const TimeSettings &settings);

// first + second, wrapped past midnight. Never throws.
TimeOfDay wrappedSum(TimeOfDay first, TimeOfDay second);

// The gap between first and second whichever comes first; always below a day. Never throws.
TimeOfDay gapBetween(TimeOfDay first, TimeOfDay second);

} // namespace lorvane::core
