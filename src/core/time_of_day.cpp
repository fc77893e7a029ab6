// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/time_of_day.h"

#include "core/errors.h"
#include "core/messages.h"

#include <optional>

namespace lorvane::core {

namespace {

// Converts between clock text and TimeOfDay, and combines two times. TextToTime drives a Reader, a
// position that only moves forward over the text, through up to three numbers split by the
// configured separator, and checks the ranges once at the end. TimeToText goes the other way. The
// sum and the gap rely on the TimeOfDay constructor to hold a value within one day.
class Reader
{
public:
    explicit Reader(std::string_view text)
        : m_text(text)
    { }

    void skipBlanks()
    {
        while (m_pos < m_text.size() && m_text[m_pos] == ' ')
            ++m_pos;
    }

    // An empty separator never matches, so it cannot be "found" between every two characters.
    bool skipSeparator(std::string_view separator)
    {
        // m_pos never passes the end, so substr cannot throw; near the end the shorter piece just
        // fails to match.
        if (separator.empty() || m_text.substr(m_pos).substr(0, separator.size()) != separator)
            return false;
        m_pos += separator.size();
        return true;
    }

    // Saturates, so that long digit strings stay out of range instead of overflowing.
    std::optional<int> readNumber()
    {
        // Growth stops at the cap, so the largest value is 999999 (99999 * 10 + 9), which fits an
        // int and still fails every range check. Later digits are consumed all the same.
        constexpr int cap = 100000;
        const auto start = m_pos;
        int value = 0;
        while (m_pos < m_text.size() && m_text[m_pos] >= '0' && m_text[m_pos] <= '9') {
            if (value < cap)
                value = value * 10 + (m_text[m_pos] - '0');
            ++m_pos;
        }
        if (m_pos == start)
            return std::nullopt;
        return value;
    }

    bool atEnd() const { return m_pos == m_text.size(); }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
};

std::string padded(int value, std::size_t width)
{
    std::string digits = std::to_string(value);
    if (digits.size() < width)
        digits.insert(0, width - digits.size(), '0');
    return digits;
}

} // namespace

TimeOfDay TextToTime(std::string_view text, const TimeSettings &settings)
{
    Reader reader(text);
    int parts[3] = { 0, 0, 0 };
    bool ok = true;
    reader.skipBlanks();
    if (const auto hours = reader.readNumber())
        parts[0] = *hours;
    else
        ok = false;
    for (int i = 1; ok && i < 3; ++i) {
        reader.skipBlanks();
        // A missing separator ends the loop with ok still true, so "7" reads as 07:00:00, while
        // "7:" is refused for lack of a number.
        if (!reader.skipSeparator(settings.separator))
            break;
        reader.skipBlanks();
        if (const auto value = reader.readNumber())
            parts[i] = *value;
        else
            ok = false;
    }
    if (ok) {
        reader.skipBlanks();
        // Leftover text is refused too: "1:2:3:4" stops before its last separator.
        ok = reader.atEnd() && parts[0] <= 23 && parts[1] <= 59 && parts[2] <= 59;
    }
    if (!ok)
        throw ConvertError(msg::fillIn(msg::notATime, text));
    return TimeOfDay(std::chrono::hours(parts[0]) + std::chrono::minutes(parts[1])
        + std::chrono::seconds(parts[2]));
}

std::string TimeToText(TimeOfDay time, const TimeSettings &settings)
{
    const int hours = time.hours();
    int shownHours = hours;
    if (settings.twelveHour) {
        if (shownHours == 0)
            shownHours = 12;
        else if (shownHours > 12)
            shownHours -= 12;
    }
    std::string text = padded(shownHours, settings.leadingZero ? 2 : 1);
    text += settings.separator;
    text += padded(time.minutes(), 2);
    text += settings.separator;
    text += padded(time.seconds(), 2);
    if (!settings.twelveHour)
        return text;
    // Chosen from the 24-hour value, because shownHours is 12 for both midnight and noon.
    const std::string &marker = hours < 12 ? settings.am : settings.pm;
    return settings.markerBefore ? marker + " " + text : text + " " + marker;
}

TimeOfDay wrappedSum(TimeOfDay first, TimeOfDay second)
{
    // 23:30:00 + 01:00:00 is 88200 seconds, which the constructor brings down to 1800, or
    // 00:30:00.
    return TimeOfDay(first.sinceMidnight() + second.sinceMidnight());
}

TimeOfDay gapBetween(TimeOfDay first, TimeOfDay second)
{
    return TimeOfDay(std::chrono::abs(first.sinceMidnight() - second.sinceMidnight()));
}

} // namespace lorvane::core
