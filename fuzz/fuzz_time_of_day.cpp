// SPDX-License-Identifier: GPL-3.0-or-later
// TextToTime and TimeToText under varied regional settings, against a reference written from
// the quick calculator's rules: the same texts accepted, the same day fractions, the same
// formatting, exact whole seconds through a sum or a difference, and no crash on any double.
#include "fuzz_input.h"

#include "core/errors.h"
#include "core/messages.h"
#include "core/time_of_day.h"

#include <cmath>
#include <optional>

using namespace lorvane;
using fuzz::require;

namespace {

constexpr std::int64_t msPerDay = 86400000;

core::TimeSettings settingsFrom(std::uint8_t choice)
{
    // A blank, a letter and multi-byte characters beside the usual ones.
    static const char *const separators[]
        = { ":", ".", "h", " ", "\xE2\x88\xB6", "\xC2\xB7", "-", "\xE6\x99\x82" };
    static const char *const markers[][2]
        = { { "am", "pm" }, { "AM", "PM" }, { "", "" }, { "\xE4\xB8\x8A\xE5\x8D\x88", "p.m." } };
    core::TimeSettings settings;
    settings.separator = separators[choice & 7];
    settings.leadingZero = choice & 8;
    settings.twelveHour = choice & 16;
    settings.markerBefore = choice & 32;
    settings.am = markers[choice >> 6][0];
    settings.pm = markers[choice >> 6][1];
    return settings;
}

// The text rules step by step: milliseconds of the day, or nothing when the text fails.
std::optional<std::int64_t> referenceTextToTime(std::string_view text, std::string_view separator)
{
    std::size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < text.size() && text[i] == ' ')
            ++i;
    };
    const auto readNumber = [&]() -> std::optional<std::int64_t> {
        const std::size_t start = i;
        std::int64_t value = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
            value = std::min<std::int64_t>(value * 10 + (text[i] - '0'), 1000000);
        if (i == start)
            return std::nullopt;
        return value;
    };
    std::int64_t parts[3] = { 0, 0, 0 };
    skipBlanks();
    const auto hours = readNumber();
    if (!hours)
        return std::nullopt;
    parts[0] = *hours;
    for (int k = 1; k < 3; ++k) {
        skipBlanks();
        if (text.substr(i, separator.size()) != separator)
            continue; // this part and the next are 0: nothing more was consumed
        i += separator.size();
        skipBlanks();
        const auto value = readNumber();
        if (!value)
            return std::nullopt;
        parts[k] = *value;
    }
    skipBlanks();
    if (i != text.size() || parts[0] > 23 || parts[1] > 59 || parts[2] > 59)
        return std::nullopt;
    return parts[0] * 3600000 + parts[1] * 60000 + parts[2] * 1000;
}

double dayFraction(std::int64_t ms)
{
    return static_cast<double>(ms) / static_cast<double>(msPerDay);
}

std::string twoDigits(std::int64_t value)
{
    return { static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10) };
}

// The long time format of a time of day given in milliseconds.
std::string referenceFormat(std::int64_t ms, const core::TimeSettings &settings)
{
    const std::int64_t hours = ms / 3600000;
    std::int64_t shown = hours;
    if (settings.twelveHour)
        shown = hours % 12 == 0 ? 12 : hours % 12;
    std::string text = shown < 10 && settings.leadingZero ? "0" : "";
    text += shown < 10 ? std::string(1, static_cast<char>('0' + shown)) : twoDigits(shown);
    text += settings.separator + twoDigits(ms / 60000 % 60) + settings.separator
        + twoDigits(ms % 60000 / 1000);
    if (!settings.twelveHour)
        return text;
    const std::string &marker = hours < 12 ? settings.am : settings.pm;
    return settings.markerBefore ? marker + " " + text : text + " " + marker;
}

// Milliseconds of the day that TimeToText shows for a day fraction: the nearest whole
// millisecond, its magnitude, reduced to one day. From 2^53 on a double is a whole number of
// days, and a value that is not finite reads as 0.
std::int64_t referenceTimeOfDay(double fraction)
{
    if (!std::isfinite(fraction) || std::fabs(fraction) >= 9007199254740992.0)
        return 0;
    const double rounded = std::round(std::fabs(fraction * static_cast<double>(msPerDay)));
    return static_cast<std::int64_t>(std::fmod(rounded, static_cast<double>(msPerDay)));
}

std::optional<double> converted(std::string_view text, const core::TimeSettings &settings)
{
    try {
        return core::TextToTime(text, settings);
    } catch (const core::ConvertError &error) {
        std::string message(core::msg::notATime);
        message.replace(message.find("%s"), 2, text);
        // what() is a C string: a text holding a NUL shows up to it.
        require(error.what() == message.substr(0, message.find('\0')),
            "conversion error names the whole text", error.what());
        return std::nullopt;
    }
}

// Shown time texts read back where the format has nothing but hours, minutes and seconds.
bool readsBack(const core::TimeSettings &settings)
{
    return !settings.twelveHour && settings.separator != " ";
}

void checkShown(double fraction, const core::TimeSettings &settings)
{
    const std::int64_t ms = referenceTimeOfDay(fraction);
    const std::string shown = core::TimeToText(fraction, settings);
    require(
        shown == referenceFormat(ms, settings), "TimeToText follows the long time format", shown);
    if (readsBack(settings)) {
        const auto back = converted(shown, settings);
        require(
            back && *back == dayFraction(ms / 1000 * 1000), "TimeToText output reads back", shown);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::Input input(data, size);
    const core::TimeSettings settings = settingsFrom(input.byte());
    const auto fraction = input.raw<double>();
    std::int64_t seconds[2];
    for (auto &s : seconds) {
        // Separate statements, so that every compiler reads the bytes in the same order.
        s = input.byte() % 24 * 3600;
        s += input.byte() % 60 * 60;
        s += input.byte() % 60;
    }
    const std::string_view text = input.rest();

    const auto expected = referenceTextToTime(text, settings.separator);
    const auto value = converted(text, settings);
    require(value.has_value() == expected.has_value(), "TextToTime accepts what the rules accept",
        text);
    if (value) {
        require(*value == dayFraction(*expected), "TextToTime gives the exact day fraction", text);
        checkShown(*value, settings);
    }

    checkShown(fraction, settings);

    // The quick calculator: two times typed as texts, added and subtracted as day fractions,
    // show the exact whole seconds of the sum modulo a day and of the gap.
    double read[2];
    for (int k = 0; k < 2; ++k) {
        const std::string typed = std::to_string(seconds[k] / 3600) + settings.separator
            + twoDigits(seconds[k] / 60 % 60) + settings.separator + twoDigits(seconds[k] % 60);
        const auto time = converted(typed, settings);
        require(settings.separator == " " || time.has_value(), "a typed time converts", typed);
        read[k] = time.value_or(dayFraction(seconds[k] * 1000));
    }
    const std::int64_t sum = (seconds[0] + seconds[1]) % 86400;
    const std::int64_t gap = std::abs(seconds[0] - seconds[1]);
    require(core::TimeToText(read[0] + read[1], settings) == referenceFormat(sum * 1000, settings),
        "a sum shows its whole seconds modulo a day");
    require(core::TimeToText(read[0] - read[1], settings) == referenceFormat(gap * 1000, settings),
        "a difference shows the whole seconds of its magnitude");
    return 0;
}
