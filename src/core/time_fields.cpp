// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/time_fields.h"

#include "core/integer_text.h"

namespace lorvane::core {

// Reads and rewrites the texts of time fields, with TextToInteger doing the number reading and its
// ConvertError passing through to the caller. Reading and range checking are separate steps:
// readTimeTriple accepts any integers that convert, and inClockRange judges them afterwards.
bool inClockRange(const TimeTriple &time)
{
    return time.hours >= 0 && time.minutes >= 0 && time.minutes <= 59 && time.seconds >= 0
        && time.seconds <= 59;
}

std::string NormalizeField(std::string_view text)
{
    return IntegerToText(TextToInteger(text));
}

std::string PadSingleDigits(std::string_view text)
{
    // The size test comes first, so front() is never called on an empty text. "-7" and " 7" are
    // longer than one character and stay unpadded.
    if (text.size() == 1 && text.front() >= '0' && text.front() <= '9')
        return std::string { '0', text.front() };
    return std::string(text);
}

TimeTriple readTimeTriple(
    std::string_view hours, std::string_view minutes, std::string_view seconds)
{
    // Separate statements: the conversions must run, and fail, in field order.
    TimeTriple time;
    time.hours = TextToInteger(hours);
    time.minutes = TextToInteger(minutes);
    time.seconds = TextToInteger(seconds);
    return time;
}

} // namespace lorvane::core
