// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/errors.h"
#include "core/time_of_day.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

namespace lorvane::core {
namespace {

using std::chrono::hours;
using std::chrono::seconds;

// Checks the times of day the quick calculator works with: TextToTime() reads a text under some
// TimeSettings, TimeToText() writes it back, and wrappedSum() and gapBetween() calculate in
// between. Expected results are mostly compared as text, so a failure may come from reading,
// calculating or writing. This settings object is shared by the tests and is const; tests that
// need another format make their own.
const TimeSettings defaults;

std::string refusal(std::string_view text, const TimeSettings &settings = defaults)
{
    // A text that is read without error gives "(accepted)", which differs from each refusal
    // message, so a wrong acceptance shows up as a mismatch.
    try {
        TextToTime(text, settings);
    } catch (const ConvertError &error) {
        return error.message();
    }
    return "(accepted)";
}

TEST(QuickCalculator, AddsAndSubtractsClockTimes)
{
    struct Case
    {
        std::string_view a, b, sum, difference;
    };
    // The sum drops whole days: 10:00 + 15:30 is 25:30, shown as 01:30. The difference has no sign
    // and does not go round midnight: 08:00 and 10:00 give 02:00 in either order, and 00:00:00 and
    // 23:59:59 are 23:59:59 apart, not one second.
    const Case cases[] = {
        { "10:00:00", "15:30:00", "01:30:00", "05:30:00" },
        { "08:00:00", "10:00:00", "18:00:00", "02:00:00" },
        { "10:00:00", "08:00:00", "18:00:00", "02:00:00" },
        { "12:00:00", "12:00:00", "00:00:00", "00:00:00" },
        { "23:59:59", "23:59:59", "23:59:58", "00:00:00" },
        { "00:00:00", "23:59:59", "23:59:59", "23:59:59" },
        { "00:00:01", "00:00:02", "00:00:03", "00:00:01" },
        { " 9:05:00", "00:00:01", "09:05:01", "09:04:59" },
    };
    for (const auto &c : cases) {
        const TimeOfDay a = TextToTime(c.a, defaults);
        const TimeOfDay b = TextToTime(c.b, defaults);
        EXPECT_EQ(TimeToText(wrappedSum(a, b), defaults), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ(TimeToText(gapBetween(a, b), defaults), c.difference) << c.a << " - " << c.b;
    }
}

TEST(TextToTime, RefusesWithAMessageNamingTheWholeText)
{
    // A part may be absent only together with its separator: "7:5" is accepted in the next test,
    // but "5 : 3:  " has a second separator with nothing after it. The twenty-digit parts do not
    // fit in 64 bits and must be refused, not wrapped into range.
    const std::string_view texts[] = {
        "  :  :  ",
        "",
        "25:00:00",
        "24:00:00",
        "12:60:00",
        "12:00:60",
        "  :30:00",
        "5 : 3:  ",
        "12:00:00x",
        "12:00:00:00",
        "12.00.00",
        "-1:00:00",
        "12:00 pm",
        "99999999999999999999:00:00",
        "00:99999999999999999999:00",
        "00:00:99999999999999999999",
    };
    for (const auto text : texts)
        EXPECT_EQ(refusal(text), "'" + std::string(text) + "' n'est pas une heure correcte");
}

TEST(TextToTime, AcceptsBlanksAroundPartsAndMissingParts)
{
    struct Case
    {
        std::string_view text;
        std::string_view shown;
    };
    // Absent parts count as zero, and leading zeros do not change a value: "  7  " is 07:00:00 and
    // "007" is 7.
    const Case cases[] = {
        { "1 :00:00", "01:00:00" },
        { "5 :0 :3 ", "05:00:03" },
        { " 9:05:00", "09:05:00" },
        { "  7  ", "07:00:00" },
        { "7:5", "07:05:00" },
        { "007:08:09", "07:08:09" },
        { "23:59:59", "23:59:59" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(TimeToText(TextToTime(c.text, defaults), defaults), c.shown) << c.text;
}

TEST(TimeToText, FollowsTheTwelveHourFormat)
{
    TimeSettings twelve;
    twelve.twelveHour = true;
    // Hour 13 becomes 1 pm. The two edges do not follow from subtracting 12: hour 0 is shown as 12
    // am and hour 12 stays 12 pm.
    const TimeOfDay oneOhFive = TextToTime("13:05:09", defaults);
    EXPECT_EQ(TimeToText(TimeOfDay(), twelve), "12:00:00 am");
    EXPECT_EQ(TimeToText(TextToTime("11:59:59", defaults), twelve), "11:59:59 am");
    EXPECT_EQ(TimeToText(TimeOfDay(hours(12)), twelve), "12:00:00 pm");
    EXPECT_EQ(TimeToText(oneOhFive, twelve), "01:05:09 pm");

    // Affects the hour alone; minutes and seconds keep two digits.
    twelve.leadingZero = false;
    EXPECT_EQ(TimeToText(oneOhFive, twelve), "1:05:09 pm");
    twelve.markerBefore = true;
    twelve.am = "AM";
    twelve.pm = "PM";
    EXPECT_EQ(TimeToText(oneOhFive, twelve), "PM 1:05:09");
    EXPECT_EQ(TimeToText(TimeOfDay(), twelve), "AM 12:00:00");
}

TEST(TimeOfDay, UsesTheSettingsSeparator)
{
    TimeSettings dot;
    dot.separator = ".";
    dot.leadingZero = false;
    EXPECT_EQ(TimeToText(TextToTime("9.05.01", dot), dot), "9.05.01");
    EXPECT_EQ(refusal("9:05:01", dot), "'9:05:01' n'est pas une heure correcte");

    TimeSettings wide;
    wide.separator = "·"; // two bytes in UTF-8
    // Blanks around the separator are accepted on reading and are not written back.
    EXPECT_EQ(TimeToText(TextToTime("10 · 30·5", wide), wide), "10·30·05");
    // \xC2 is just the first of the separator's two bytes, so it must not split the text. The
    // literal is broken after it because the digits of 30 would otherwise be read as part of the
    // hex escape.
    EXPECT_EQ(refusal("10\xC2"
                      "30",
                  wide),
        "'10\xC2"
        "30' n'est pas une heure correcte");
}

TEST(TimeOfDay, DropsWholeDaysAndCountsNegativeValuesBack)
{
    struct Case
    {
        seconds given;
        seconds sinceMidnight;
    };
    // In the last row % truncates towards zero and leaves a negative remainder, so one day is
    // added. That remainder cannot be zero, because the minimum is a power of two and 86400 is
    // divisible by 3.
    const Case cases[] = {
        { seconds(0), seconds(0) },
        { seconds(86399), seconds(86399) },
        { seconds(86400), seconds(0) },
        { seconds(2 * 86400 + 3600), seconds(3600) },
        { seconds(-1), seconds(86399) },
        { seconds(-86400), seconds(0) },
        { seconds::max(), seconds(seconds::max().count() % 86400) },
        { seconds::min(), seconds(seconds::min().count() % 86400 + 86400) },
    };
    for (const auto &c : cases)
        EXPECT_EQ(TimeOfDay(c.given).sinceMidnight(), c.sinceMidnight) << c.given.count();
}

TEST(TimeOfDay, EverySecondOfTheDayRoundTrips)
{
    for (int second = 0; second < 86400; ++second) {
        char text[16];
        // For example 3661 gives 01:01:01, as 3661 / 60 is 61 and 61 % 60 is 1.
        std::snprintf(
            text, sizeof text, "%02d:%02d:%02d", second / 3600, second / 60 % 60, second % 60);
        const TimeOfDay time = TextToTime(text, defaults);
        // ASSERT stops at the first wrong second instead of reporting up to 86400 of them.
        ASSERT_EQ(time.sinceMidnight(), seconds(second)) << text;
        ASSERT_EQ(TimeToText(time, defaults), text);
    }
}

} // namespace
} // namespace lorvane::core
