// SPDX-License-Identifier: GPL-3.0-or-later
// TextToTime and TimeToText under varied regional settings, against a reference written from
// the quick calculator's rules: the same texts accepted, the same seconds since midnight, the
// same formatting, the sum wrapped past midnight and the gap, and any count of seconds reduced
// to one day.
#include "fuzz_input.h"

#include "core/errors.h"
#include "core/messages.h"
#include "core/time_of_day.h"

#include <chrono>
#include <optional>

using namespace lorvane;
using fuzz::require;

namespace {

constexpr std::int64_t secondsPerDay = 86400;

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

// The text rules step by step: seconds since midnight, or nothing when the text fails.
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
    return parts[0] * 3600 + parts[1] * 60 + parts[2];
}

std::string twoDigits(std::int64_t value)
{
    return { static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10) };
}

// The long time format of a time of day given in seconds since midnight.
std::string referenceFormat(std::int64_t seconds, const core::TimeSettings &settings)
{
    const std::int64_t hours = seconds / 3600;
    std::int64_t shown = hours;
    if (settings.twelveHour)
        shown = hours % 12 == 0 ? 12 : hours % 12;
    std::string text = shown < 10 && settings.leadingZero ? "0" : "";
    text += shown < 10 ? std::string(1, static_cast<char>('0' + shown)) : twoDigits(shown);
    text += settings.separator + twoDigits(seconds / 60 % 60) + settings.separator
        + twoDigits(seconds % 60);
    if (!settings.twelveHour)
        return text;
    const std::string &marker = hours < 12 ? settings.am : settings.pm;
    return settings.markerBefore ? marker + " " + text : text + " " + marker;
}

// Seconds since midnight of any count of seconds: whole days dropped, a negative count taken
// back from midnight.
std::int64_t referenceTimeOfDay(std::int64_t seconds)
{
    const std::int64_t rest = seconds % secondsPerDay;
    return rest < 0 ? rest + secondsPerDay : rest;
}

std::optional<core::TimeOfDay> converted(std::string_view text, const core::TimeSettings &settings)
{
    try {
        return core::TextToTime(text, settings);
    } catch (const core::ConvertError &error) {
        std::string message(core::msg::notATime);
        message.replace(message.find("%s"), 2, text);
        require(
            error.message() == message, "conversion error names the whole text", error.message());
        return std::nullopt;
    }
}

// Shown time texts read back where the format has nothing but hours, minutes and seconds.
bool readsBack(const core::TimeSettings &settings)
{
    return !settings.twelveHour && settings.separator != " ";
}

void checkShown(core::TimeOfDay time, const core::TimeSettings &settings)
{
    const std::int64_t seconds = time.sinceMidnight().count();
    require(seconds >= 0 && seconds < secondsPerDay, "a time of day lies within one day");
    const std::string shown = core::TimeToText(time, settings);
    require(shown == referenceFormat(seconds, settings), "TimeToText follows the long time format",
        shown);
    if (readsBack(settings)) {
        const auto back = converted(shown, settings);
        require(back && *back == time, "TimeToText output reads back", shown);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::Input input(data, size);
    const core::TimeSettings settings = settingsFrom(input.byte());
    const auto anySeconds = input.raw<std::int64_t>();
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
        require(value->sinceMidnight().count() == *expected,
            "TextToTime gives the exact seconds since midnight", text);
        checkShown(*value, settings);
    }

    const core::TimeOfDay reduced { std::chrono::seconds(anySeconds) };
    require(reduced.sinceMidnight().count() == referenceTimeOfDay(anySeconds),
        "any count of seconds reduces to its time of day");
    checkShown(reduced, settings);

    // The quick calculator: two times typed as texts show the sum wrapped past midnight and the
    // gap between them.
    core::TimeOfDay read[2];
    for (int k = 0; k < 2; ++k) {
        const std::string typed = std::to_string(seconds[k] / 3600) + settings.separator
            + twoDigits(seconds[k] / 60 % 60) + settings.separator + twoDigits(seconds[k] % 60);
        const auto time = converted(typed, settings);
        require(settings.separator == " " || time.has_value(), "a typed time converts", typed);
        read[k] = time.value_or(core::TimeOfDay(std::chrono::seconds(seconds[k])));
    }
    const std::int64_t sum = (seconds[0] + seconds[1]) % secondsPerDay;
    const std::int64_t gap = std::abs(seconds[0] - seconds[1]);
    require(core::wrappedSum(read[0], read[1]).sinceMidnight().count() == sum,
        "a sum wraps past midnight");
    require(core::gapBetween(read[0], read[1]).sinceMidnight().count() == gap,
        "a gap is the distance between the two times");
    return 0;
}
