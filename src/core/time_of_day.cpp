// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/time_of_day.h"

#include "core/errors.h"
#include "core/messages.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace lorvane::core {

namespace {

constexpr std::int64_t msPerDay = 86400000;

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
        if (separator.empty() || m_text.substr(m_pos).substr(0, separator.size()) != separator)
            return false;
        m_pos += separator.size();
        return true;
    }

    // Saturates, so that long digit strings stay out of range instead of overflowing.
    std::optional<int> readNumber()
    {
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

double TextToTime(std::string_view text, const TimeSettings &settings)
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
        ok = reader.atEnd() && parts[0] <= 23 && parts[1] <= 59 && parts[2] <= 59;
    }
    if (!ok)
        throw ConvertError(msg::fillIn(msg::notATime, text));
    const std::int64_t ms = parts[0] * 3600000LL + parts[1] * 60000LL + parts[2] * 1000LL;
    return static_cast<double>(ms) / static_cast<double>(msPerDay);
}

std::string TimeToText(double dayFraction, const TimeSettings &settings)
{
    std::int64_t ms = 0;
    // From 2^53 on every double is a whole number of days; below, the product stays finite.
    // Products beyond the int64 range are whole numbers, so fmod reduces them exactly.
    if (std::isfinite(dayFraction) && std::fabs(dayFraction) < 9007199254740992.0) {
        double scaled = dayFraction * static_cast<double>(msPerDay);
        if (std::fabs(scaled) >= 4e18)
            scaled = std::fmod(scaled, static_cast<double>(msPerDay));
        ms = std::llround(scaled);
    }
    if (ms < 0)
        ms = -ms;
    ms %= msPerDay;
    const auto hours = static_cast<int>(ms / 3600000);
    const auto minutes = static_cast<int>(ms / 60000 % 60);
    const auto seconds = static_cast<int>(ms % 60000 / 1000);
    return formatTime(hours, minutes, seconds, settings);
}

std::string formatTime(int hours, int minutes, int seconds, const TimeSettings &settings)
{
    int shownHours = hours;
    if (settings.twelveHour) {
        if (shownHours == 0)
            shownHours = 12;
        else if (shownHours > 12)
            shownHours -= 12;
    }
    std::string text = padded(shownHours, settings.leadingZero ? 2 : 1);
    text += settings.separator;
    text += padded(minutes, 2);
    text += settings.separator;
    text += padded(seconds, 2);
    if (!settings.twelveHour)
        return text;
    const std::string &marker = hours < 12 ? settings.am : settings.pm;
    return settings.markerBefore ? marker + " " + text : text + " " + marker;
}

} // namespace lorvane::core
