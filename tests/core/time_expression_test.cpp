// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/time_expression.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace lorvane::core {

// Checks the evaluation of typed time expressions and the texts made from results. An expression
// is evaluated as durations or as times of day, and gives either a result or one error with the
// place of the text at fault. The tables compare whole evaluations, so the fault, offset and
// length must all agree. This printer writes either outcome when a row fails.
void PrintTo(const Evaluation &evaluation, std::ostream *out)
{
    if (evaluation.error)
        *out << "fault " << static_cast<int>(evaluation.error->fault) << " at "
             << evaluation.error->offset << '+' << evaluation.error->length;
    else
        *out << clockText(evaluation.result);
}

namespace {

using Fault = ExpressionFault;
constexpr auto durations = ExpressionKind::Durations;
constexpr auto timesOfDay = ExpressionKind::TimesOfDay;

Evaluation gives(std::int64_t hours, std::int32_t minutes, std::int32_t seconds)
{
    return { std::nullopt, { hours, minutes, seconds } };
}

// Offset and length count bytes from the start of the expression, not characters: "é" at fault has
// length 2.
Evaluation refused(Fault fault, std::size_t offset, std::size_t length)
{
    return { ExpressionError { fault, offset, length }, {} };
}

struct Case
{
    std::string expression;
    ExpressionKind kind;
    Evaluation expected;
};

TEST(EvaluateExpression, DurationsWithUsualPrecedenceExactTo64BitHours)
{
    // Multiplication binds tighter than addition: 1:00 + 2:00 * 2 is 5:00. Either operand of * may
    // be the number, and × and ÷ in UTF-8 stand for * and /. Division drops the fraction:
    // 123456789012 hours by 7 leave 4 hours over, 14400 / 7 = 2057 whole seconds, hence 34:17.
    // Times of day wrap at midnight, so 22:30 + 2:15 gives 0:45, but 8:00 - 10:00 gives the gap of
    // 2:00 and not 22:00.
    const Case cases[] = {
        { "7:30 + 8:15 + 6:45", durations, gives(22, 30, 0) },
        { "1:30:45 * 3", durations, gives(4, 32, 15) },
        { "3 * 1:30:45", durations, gives(4, 32, 15) },
        { "1:30:45 \xC3\x97 3", durations, gives(4, 32, 15) },
        { "10:00:00 / 3", durations, gives(3, 20, 0) },
        { "10:00:00 \xC3\xB7 3", durations, gives(3, 20, 0) },
        { "1:00 + 2:00 * 2", durations, gives(5, 0, 0) },
        { "(1:30:45 - 0:45) * 3", durations, gives(2, 17, 15) }, // H:MM: 0:45 is 45 minutes
        { "((1:00))", durations, gives(1, 0, 0) },
        { "\t 1:5:7 ", durations, gives(1, 5, 7) },
        { "2:00-2:00", durations, gives(0, 0, 0) },
        { "0:59:59 + 0:0:1", durations, gives(1, 0, 0) },
        { "1:00 * 0", durations, gives(0, 0, 0) },
        { "1:00 * +2", durations, gives(2, 0, 0) },
        { "9223372036854775807:59:59", durations, gives(9223372036854775807, 59, 59) },
        { "2147483647:59:59 * 2147483647", durations, gives(4611686016279307732, 45, 53) },
        { "123456789012:00 / 7", durations, gives(17636684144, 34, 17) },
        { "22:30:00 + 02:15:00", timesOfDay, gives(0, 45, 0) },
        { "08:00:00 - 10:00:00", timesOfDay, gives(2, 0, 0) },
        { " 23:59 +0:01 ", timesOfDay, gives(0, 0, 0) },
    };
    for (const Case &c : cases)
        EXPECT_EQ(evaluateExpression(c.expression, c.kind), c.expected) << c.expression;
}

TEST(EvaluateExpression, RefusesWithTheFirstFaultAndTheTextAtFault)
{
    // One parenthesis more than the limit: the first 200 are accepted, and the fault is on the
    // 201st, at offset 200.
    const std::string deep = std::string(201, '(') + "1:00" + std::string(201, ')');
    // The place depends on the fault. Something missing at the end is at the end with length 0, as
    // in "1:00 +" at 6. A parenthesis left open is marked where it opened, at 0 in "(1:00". A
    // result that is negative or too large marks the whole operation: 0 and 11 for "1:00 - 2:00".
    // A wrong operand marks itself, as the factor of "1:00 * 2147483648", one above the 32-bit
    // maximum, at 7 with length 10.
    const Case cases[] = {
        { "", durations, refused(Fault::Empty, 0, 0) },
        { "  ", timesOfDay, refused(Fault::Empty, 0, 0) },
        { "1:00 +", durations, refused(Fault::DurationExpected, 6, 0) },
        { "1:00 + * 2", durations, refused(Fault::DurationExpected, 7, 1) },
        { "-1:00", durations, refused(Fault::DurationExpected, 0, 1) },
        { "3", durations, refused(Fault::DurationExpected, 0, 1) },
        { "3 + 1:00", durations, refused(Fault::DurationExpected, 0, 1) },
        { "2 * 3", durations, refused(Fault::DurationExpected, 4, 1) },
        { "2 / 1:00", durations, refused(Fault::DurationExpected, 0, 1) },
        { "1:00 2:00", durations, refused(Fault::OperatorExpected, 5, 1) },
        { "1:00)", durations, refused(Fault::OperatorExpected, 4, 1) },
        { "(1:00 1", durations, refused(Fault::OperatorExpected, 6, 1) },
        { "(1:00", durations, refused(Fault::ClosingParenthesisExpected, 0, 1) },
        { deep, durations, refused(Fault::TooDeeplyNested, 200, 1) },
        { "a", durations, refused(Fault::UnexpectedCharacter, 0, 1) },
        { "1:00 + \xC3\xA9", durations, refused(Fault::UnexpectedCharacter, 7, 2) },
        { "1:", durations, refused(Fault::MalformedDuration, 0, 2) },
        { "1:234 + 1:00", durations, refused(Fault::MalformedDuration, 0, 5) },
        { "1:00:00:00", durations, refused(Fault::MalformedDuration, 0, 10) },
        { "1:60", durations, refused(Fault::MinutesOrSecondsAbove59, 0, 4) },
        { "1:00 + 1:00:60", durations, refused(Fault::MinutesOrSecondsAbove59, 7, 7) },
        { "9223372036854775808:00", durations, refused(Fault::HoursTooLarge, 0, 22) },
        { "9223372036854775807:00 + 1:00", durations, refused(Fault::HoursTooLarge, 0, 29) },
        { "4611686018427387904:00 * 2", durations, refused(Fault::HoursTooLarge, 0, 26) },
        { "1:00 * 2147483648", durations, refused(Fault::NotAnInteger, 7, 10) },
        { "1:00 * 1:00", durations, refused(Fault::WholeNumberExpected, 7, 4) },
        { "1:00 / (1:00)", durations, refused(Fault::WholeNumberExpected, 7, 6) },
        { "1:00 * -2", durations, refused(Fault::NegativeFactor, 7, 2) },
        { "-2 * 1:00", durations, refused(Fault::NegativeFactor, 0, 2) },
        { "1:00 / 0", durations, refused(Fault::DivisorNotPositive, 7, 1) },
        { "1:00 / -3", durations, refused(Fault::DivisorNotPositive, 7, 2) },
        { "1:00 - 2:00", durations, refused(Fault::NegativeResult, 0, 11) },
        { "3:00 - (1:00 + 2:00:01)", durations, refused(Fault::NegativeResult, 0, 23) },
        { "24:00:00 + 1:00", timesOfDay, refused(Fault::NotATimeOfDay, 0, 8) },
        { "12:60 + 1:00", timesOfDay, refused(Fault::NotATimeOfDay, 0, 5) },
        { "1:00 - 12", timesOfDay, refused(Fault::NotATimeOfDay, 7, 2) },
        { "1:00:00:00 + 1:00", timesOfDay, refused(Fault::NotATimeOfDay, 0, 10) },
        { "1:00 + 2:00 + 3:00", timesOfDay, refused(Fault::TwoTimesExpected, 12, 1) },
        { "1:00 * 2", timesOfDay, refused(Fault::TwoTimesExpected, 5, 1) },
        { "1:00 +", timesOfDay, refused(Fault::TwoTimesExpected, 6, 0) },
        { "(1:00) + 2:00", timesOfDay, refused(Fault::TwoTimesExpected, 0, 1) },
    };
    for (const Case &c : cases)
        EXPECT_EQ(evaluateExpression(c.expression, c.kind), c.expected) << c.expression;
}

// Clock text pads each part to two digits but writes longer hours in full.
TEST(ResultTexts, ClockTextAndDecimalHoursRoundedHalfUp)
{
    EXPECT_EQ(clockText({ 0, 0, 0 }), "00:00:00");
    EXPECT_EQ(clockText({ 7, 5, 9 }), "07:05:09");
    EXPECT_EQ(clockText({ 123, 40, 50 }), "123:40:50");

    // The caller chooses the decimal separator; 45 minutes are 0.75 of an hour.
    EXPECT_EQ(decimalHoursText({ 7, 45, 0 }, ","), "7,75");
    EXPECT_EQ(decimalHoursText({ 7, 45, 0 }, "."), "7.75");
    // 17 seconds are 0.0047 of an hour and round down to 0.00, whereas the 18 of the next row are
    // exactly 0.005.
    EXPECT_EQ(decimalHoursText({ 0, 0, 17 }, "."), "0.00");
    EXPECT_EQ(decimalHoursText({ 0, 0, 18 }, "."), "0.01"); // half a hundredth: up
    EXPECT_EQ(decimalHoursText({ 1, 59, 59 }, "."), "2.00");
    // Rounding up carries into the hours, and the hour count then passes the signed 64-bit maximum
    // by one, so the carry cannot be made in that type.
    EXPECT_EQ(decimalHoursText({ 9223372036854775807, 59, 59 }, "."), "9223372036854775808.00");
}

} // namespace
} // namespace lorvane::core
