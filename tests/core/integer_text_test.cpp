// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/errors.h"
#include "core/integer_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace lorvane::core {
namespace {

// Checks the reading of 32-bit integers from text and the writing of 64-bit ones, each by a table
// of cases. A text that is refused must raise ConvertError with exactly the sentence built here,
// which quotes the text whole. The second test joins the two directions: what is written must read
// back to the same value, or be refused when it is outside the range the reader accepts.
std::string refusal(std::string_view text)
{
    return "'" + std::string(text) + "' n'est pas une valeur entière correcte";
}

TEST(TextToInteger, AcceptsDecimalAndDollarHexAndRefusesEverythingElse)
{
    struct Case
    {
        std::string_view text;
        std::optional<std::int32_t> value; // nullopt: refused
    };
    // Hexadecimal is read as a 32-bit pattern, so $80000000 gives the minimum and $FFFFFFFF gives
    // -1, while the same minimum in decimal, -2147483648, is refused. Leading zeros do not count
    // towards the size in either notation. Blanks are allowed before the number but not after it,
    // and a tab is no blank.
    const Case cases[] = {
        { "0", 0 }, { "007", 7 }, { "+5", 5 }, { "-0", 0 }, { "   42", 42 }, { " -5", -5 },
        { "2147483647", 2147483647 }, { "-2147483647", -2147483647 },
        { "00000000002147483647", 2147483647 }, { "$a", 10 }, { "$A", 10 }, { "  $A", 10 },
        { "$0000000000FF", 255 }, { "$7FFFFFFF", 2147483647 },
        { "$80000000", std::numeric_limits<std::int32_t>::min() }, { "$FFFFFFFF", -1 },
        { "$ffffffff", -1 }, { "", std::nullopt }, { "   ", std::nullopt }, { "\t5", std::nullopt },
        { "+", std::nullopt }, { "-", std::nullopt }, { "$", std::nullopt }, { "5 ", std::nullopt },
        { "- 5", std::nullopt }, { "--5", std::nullopt }, { "+-5", std::nullopt },
        { "5-", std::nullopt }, { "1.5", std::nullopt }, { "1,5", std::nullopt },
        { "12:30", std::nullopt }, { "0x1A", std::nullopt }, { "1e3", std::nullopt },
        { "abc", std::nullopt }, { "2147483648", std::nullopt },
        { "2147483649", std::nullopt }, // passes the digit guard, fails the final test
        { "-2147483648", std::nullopt }, { "99999999999", std::nullopt },
        { "$100000000", std::nullopt }, { "$1FFFFFFFF", std::nullopt }, { "-$A", std::nullopt },
        { "+$A", std::nullopt }, { "$ A", std::nullopt }, { "$G", std::nullopt },
        { "$A ", std::nullopt }, { "５", std::nullopt }, // a full-width digit is no digit
        { std::string_view("1\0"
                           "2",
              3),
            std::nullopt }, // named whole, past its NUL
    };
    for (const auto &c : cases) {
        SCOPED_TRACE("text: \"" + std::string(c.text) + "\"");
        if (c.value) {
            EXPECT_EQ(TextToInteger(c.text), *c.value);
            continue;
        }
        try {
            TextToInteger(c.text);
            // Reached only when nothing was thrown; it records the failure and lets the loop go on
            // to the next row.
            ADD_FAILURE() << "accepted";
        } catch (const ConvertError &error) {
            EXPECT_EQ(error.message(), refusal(c.text));
        }
    }
}

TEST(IntegerToText, WritesTheShortestDecimalAndReadsBackUpToTheRefusedMinimum)
{
    struct Case
    {
        std::int64_t value;
        std::string_view text;
    };
    const Case cases[] = {
        { 0, "0" },
        { 7, "7" },
        { -5, "-5" },
        { 2147483647, "2147483647" },
        { -2147483647, "-2147483647" },
        { -2147483648LL, "-2147483648" },
        { 2147483648LL, "2147483648" },
        { std::numeric_limits<std::int64_t>::max(), "9223372036854775807" },
        { std::numeric_limits<std::int64_t>::min(), "-9223372036854775808" },
    };
    for (const auto &c : cases) {
        EXPECT_EQ(IntegerToText(c.value), c.text);
        // The lower bound is one above the 32-bit minimum: the writer gives "-2147483648", but the
        // reader refuses it. Rows beyond 32 bits must be refused too, not cut down to fit.
        const bool readable = c.value >= -2147483647 && c.value <= 2147483647;
        if (readable)
            EXPECT_EQ(TextToInteger(c.text), c.value) << c.text;
        else
            EXPECT_THROW(TextToInteger(c.text), ConvertError) << c.text;
    }
}

} // namespace
} // namespace lorvane::core
