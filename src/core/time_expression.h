// SPDX-License-Identifier: GPL-3.0-or-later
// Expressions on durations and times of day, as typed on the command line: "7:30 + 8:15",
// "(1:30:45 - 0:45) * 3", "22:30:00 + 02:15:00".
#pragma once

#include "core/clock_arithmetic.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lorvane::core {

// What the operands of an expression are.
enum class ExpressionKind {
    Durations, // H:MM:SS or H:MM, hours without bound; + - * / and parentheses
    TimesOfDay, // exactly two times of day joined by + (wrapped past midnight) or - (the gap)
};

// Why an expression was refused: the first fault met reading it from the left.
enum class ExpressionFault {
    Empty, // nothing but blanks
    DurationExpected, // the end, an operator or a whole number where a duration must stand
    OperatorExpected, // a term followed by something that is no operator
    ClosingParenthesisExpected, // an opening parenthesis never closed
    TooDeeplyNested, // parentheses within parentheses beyond any written by hand
    UnexpectedCharacter, // a character that no expression holds
    MalformedDuration, // a colon not followed by one or two digits, or a third colon
    MinutesOrSecondsAbove59,
    HoursTooLarge, // hours beyond 64 bits, written or computed
    NotAnInteger, // a whole number beyond the 32-bit range
    WholeNumberExpected, // a duration multiplied or divided by a duration
    NegativeFactor,
    DivisorNotPositive,
    NegativeResult, // a subtraction whose first duration is the shorter
    NotATimeOfDay, // a time of day beyond 23:59:59
    TwoTimesExpected, // times of day not written as two times and one operator
};

// Where an expression was refused: the fault and the text at fault, in bytes of the
// expression; an empty text at the expression's length stands for its end.
struct ExpressionError
{
    ExpressionFault fault;
    std::size_t offset = 0;
    std::size_t length = 0;
    bool operator==(const ExpressionError &) const = default;
};

// The value of an expression, or why it has none.
struct Evaluation
{
    std::optional<ExpressionError> error;
    ClockResult result; // a time of day has hours 0..23
    bool operator==(const Evaluation &) const = default;
};

// Evaluates expression (UTF-8; blanks are spaces and tabs; "×" and "÷" stand for "*" and "/")
// through the same operations as the windows: sumOf, differenceOf, productOf and quotientOf
// for durations, wrappedSum and gapBetween for times of day. Never throws.
Evaluation evaluateExpression(std::string_view expression, ExpressionKind kind);

// "HH:MM:SS", with at least two hour digits. Never throws.
std::string clockText(const ClockResult &value);

// The value in hours with two decimals, rounded half up, decimalPoint between them
// ("7,75" for 7:45 with ","). Never throws.
std::string decimalHoursText(const ClockResult &value, std::string_view decimalPoint);

} // namespace lorvane::core
