// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/errors.h"
#include "core/time_fields.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace lorvane::core {
namespace {

// Checks how the texts of a time's fields become numbers and back: canonical decimal, padding to
// two digits, the clock range and the reading of three texts into a TimeTriple. A refused
// conversion is observed as text: messageOf() turns the thrown ConvertError into its message, and
// refusal() builds the wording expected for a given input.
std::string refusal(std::string_view text)
{
    return "'" + std::string(text) + "' n'est pas une valeur entière correcte";
}

// Only ConvertError is caught, so another exception still fails the test. A call that returns
// normally gives "(no error)", which no refusal() text can equal.
template <typename Call> std::string messageOf(Call call)
{
    try {
        call();
    } catch (const ConvertError &error) {
        return error.message();
    }
    return "(no error)";
}

TEST(NormalizeField, RewritesAnyReadableTextInCanonicalDecimal)
{
    struct Case
    {
        std::string_view text, normalized;
    };
    // A "$" text is hexadecimal and fills 32 bits as two's complement: "$A" gives 10, while
    // "$FFFFFFFF" has all bits set and gives -1.
    const Case cases[] = {
        { "007", "7" },
        { "-0", "0" },
        { "+5", "5" },
        { " 5", "5" },
        { "05", "5" },
        { "$A", "10" },
        { "$FFFFFFFF", "-1" },
        { "12", "12" },
        { "-5", "-5" },
        { "$80000000", "-2147483648" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(NormalizeField(c.text), c.normalized) << c.text;
}

TEST(NormalizeField, RefusesUnreadableTextWithItsConversionError)
{
    EXPECT_EQ(messageOf([] { NormalizeField("abc"); }), refusal("abc"));
    EXPECT_EQ(messageOf([] { NormalizeField(""); }), refusal(""));
    // Only "$" reaches the 32-bit minimum; its decimal text then fails the re-read.
    const std::string minimum = NormalizeField("$80000000");
    EXPECT_EQ(messageOf([&] { NormalizeField(minimum); }), refusal("-2147483648"));
}

TEST(PadSingleDigits, GivesALeadingZeroToOneDigitTextsOnly)
{
    struct Case
    {
        std::string_view text, padded;
    };
    // The text must be exactly one digit to change: "-5" and " 5" are two characters long, and "a"
    // is no digit.
    const Case cases[] = {
        { "0", "00" },
        { "1", "01" },
        { "2", "02" },
        { "3", "03" },
        { "4", "04" },
        { "5", "05" },
        { "6", "06" },
        { "7", "07" },
        { "8", "08" },
        { "9", "09" },
        { "10", "10" },
        { "123", "123" },
        { "-5", "-5" },
        { "", "" },
        { "05", "05" },
        { "00", "00" },
        { " 5", " 5" },
        { "5 ", "5 " },
        { "a", "a" },
        { "-", "-" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(PadSingleDigits(c.text), c.padded) << '"' << c.text << '"';
}

TEST(inClockRange, BoundsMinutesAndSecondsBothWaysAndHoursOnlyFromBelow)
{
    // Hours have no upper limit, so the largest 32-bit value must pass; 60 is the first minute or
    // second refused.
    constexpr auto maxHours = std::numeric_limits<std::int32_t>::max();
    struct Case
    {
        TimeTriple time;
        bool inRange;
    };
    const Case cases[] = {
        { { 0, 0, 0 }, true },
        { { maxHours, 59, 59 }, true },
        { { -1, 0, 0 }, false },
        { { 0, -1, 0 }, false },
        { { 0, 60, 0 }, false },
        { { 0, 0, -1 }, false },
        { { 0, 0, 60 }, false },
    };
    for (const auto &c : cases)
        EXPECT_EQ(inClockRange(c.time), c.inRange)
            << c.time.hours << ':' << c.time.minutes << ':' << c.time.seconds;
}

TEST(ReadTimeTriple, ReadsInFieldOrderAndStopsAtTheFirstUnreadableText)
{
    EXPECT_EQ(readTimeTriple("007", "+5", " 5"), (TimeTriple { 7, 5, 5 }));
    // The third text is unreadable too, but the message must name the second, since reading stops
    // there.
    EXPECT_EQ(messageOf([] { readTimeTriple("1", "abc", ""); }), refusal("abc"));
    EXPECT_EQ(messageOf([] { readTimeTriple("", "abc", "x"); }), refusal(""));
    EXPECT_EQ(messageOf([] { readTimeTriple("-2147483648", "0", "0"); }), refusal("-2147483648"));
}

} // namespace
} // namespace lorvane::core
