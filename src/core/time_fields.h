// SPDX-License-Identifier: GPL-3.0-or-later
// What a time field holds: its normalised and zero-filled texts, and the times read from them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lorvane::core {

// Hours, minutes and seconds as read from three fields; unbounded until a range rule applies.
struct TimeTriple
{
    std::int32_t hours = 0;
    std::int32_t minutes = 0;
    std::int32_t seconds = 0;
    bool operator==(const TimeTriple &) const = default;
};

// True when hours >= 0 and minutes and seconds lie in 0..59; hours have no upper bound.
bool inClockRange(const TimeTriple &time);

// The canonical decimal text of the integer that text holds ("007" gives "7", "$A" gives "10").
// Throws ConvertError as TextToInteger does; the caller then leaves the field as it was.
std::string NormalizeField(std::string_view text);

// "0" followed by text when text is exactly one digit "0".."9"; any other text unchanged.
// Never throws.
std::string PadSingleDigits(std::string_view text);

// Converts hours, then minutes, then seconds with TextToInteger (the unguarded re-read).
// Throws the ConvertError of the first text that does not convert.
TimeTriple readTimeTriple(
    std::string_view hours, std::string_view minutes, std::string_view seconds);

} // namespace lorvane::core
