// SPDX-License-Identifier: GPL-3.0-or-later
// Expressions against a reference evaluator on 128-bit total seconds: the input builds an
// expression tree, written out with blanks and parentheses as chosen; the reader must find the
// same value or the same fault. The rest of the input is then read as raw text of both kinds,
// which must never crash and must point inside the text it was given.
#include "fuzz_input.h"

#include "core/time_expression.h"

#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <variant>

using namespace lorvane;
using core::ExpressionFault;
using fuzz::require;

namespace {

// Checks the expression reader in three passes over one input, each taking its bytes where the one
// before stopped. checkTree() builds a random tree, writes it as text and evaluates the same tree
// with reference(), so the expected value never depends on parsing. checkTimesOfDay() does this
// for a single sum or difference of two times of day, with plain integer arithmetic.
// checkAnyText() takes what is left and has no expected value, so it checks only the bounds of the
// answer.
__extension__ typedef __int128 Wide; // a GCC and clang extension, hence the marker

// One operand or operation. kind says which members count: duration or number for the two
// operands, left and right for the four operations, where both are set.
struct Node
{
    // The order matters: tree() casts 0 to 5 to these values with the operands first, and
    // written() finds the operator sign by the distance from Add.
    enum Kind { Duration, Number, Add, Subtract, Multiply, Divide } kind;
    core::ClockResult duration; // Duration
    std::int32_t number = 0; // Number
    std::unique_ptr<Node> left, right;
    bool parenthesised = false;
};

std::int64_t hours(fuzz::Input &input)
{
    const std::uint8_t kind = input.byte();
    switch (kind % 3) {
    case 0:
        return kind / 3;
    case 1:
        // Hours this close to the maximum let a small addition or factor reach HoursTooLarge.
        return INT64_MAX - kind / 3 % 4;
    default:
        // The mask clears the sign bit, so the hours are never negative.
        return input.raw<std::int64_t>() & INT64_MAX;
    }
}

std::int32_t number(fuzz::Input &input)
{
    const std::uint8_t kind = input.byte();
    switch (kind % 3) {
    case 0:
        return kind / 3 - 4;
    case 1:
        return INT32_MAX - kind / 3 % 4;
    default:
        const std::int32_t any = input.raw<std::int32_t>();
        return any == INT32_MIN ? 0 : any; // beyond what a whole number field holds
    }
}

std::unique_ptr<Node> tree(fuzz::Input &input, int depth)
{
    auto node = std::make_unique<Node>();
    const std::uint8_t choice = input.byte();
    // The top bit asks for parentheses even where precedence does not need them.
    node->parenthesised = choice & 0x80;
    // From depth 6 on only the two operand kinds are chosen, which ends the recursion with at most
    // 64 operands. Exhausted input ends it too, as a zero byte means a duration.
    const int kind = depth >= 6 ? choice % 2 : choice % 6;
    node->kind = static_cast<Node::Kind>(kind);
    if (node->kind == Node::Duration) {
        // The parts of a braced list are evaluated left to right, so hours, minutes and seconds
        // take their bytes in that order.
        node->duration = { hours(input), input.byte() % 60, input.byte() % 60 };
    } else if (node->kind == Node::Number) {
        node->number = number(input);
    } else {
        node->left = tree(input, depth + 1);
        node->right = tree(input, depth + 1);
    }
    return node;
}

bool isSum(const Node &node)
{
    return node.kind == Node::Add || node.kind == Node::Subtract;
}

bool isProduct(const Node &node)
{
    return node.kind == Node::Multiply || node.kind == Node::Divide;
}

std::string blanks(fuzz::Input &input)
{
    static const char *const choices[] = { "", " ", "\t", "  " };
    return choices[input.byte() % 4];
}

std::string twoDigits(std::int32_t n, bool padded)
{
    // Holds for n from 0 to 99: 7 gives "07" when padded and "7" when not.
    return (padded || n >= 10 ? std::string(1, char('0' + n / 10)) : std::string())
        + char('0' + n % 10);
}

// The tree as text, parenthesised where precedence asks it, or where the tree says.
std::string written(const Node &node, fuzz::Input &input)
{
    std::string text;
    switch (node.kind) {
    case Node::Duration: {
        const bool padded = input.byte() % 2;
        text = std::to_string(node.duration.hours) + ':' + twoDigits(node.duration.minutes, padded);
        // Zero seconds may be left out, so 1:05:00 is also written as 1:05. The extra byte is read
        // only when the seconds are zero.
        if (node.duration.seconds != 0 || input.byte() % 2)
            text += ':' + twoDigits(node.duration.seconds, padded);
        break;
    }
    case Node::Number:
        text = std::to_string(node.number);
        break;
    default: {
        const bool sum = isSum(node);
        std::string left = written(*node.left, input);
        std::string right = written(*node.right, input);
        // Both bind to the left, and * and / bind before + and -.
        if (!sum && isSum(*node.left) && !node.left->parenthesised)
            left = '(' + left + ')';
        // A right operand of equal rank needs parentheses to keep the tree's shape: a-(b-c)
        // without them would read as (a-b)-c. A product to the right of + or - needs none.
        if ((isSum(*node.right) || (!sum && isProduct(*node.right))) && !node.right->parenthesised)
            right = '(' + right + ')';
        static const char *const signs[] = { "+", "-", "*", "/" };
        std::string sign = signs[node.kind - Node::Add];
        // About one time in four the sign is written in its two-byte form, which the reader must
        // take as the same operation.
        if (node.kind == Node::Multiply && input.byte() % 4 == 0)
            sign = "\xC3\x97";
        if (node.kind == Node::Divide && input.byte() % 4 == 0)
            sign = "\xC3\xB7";
        text = left + blanks(input) + sign + blanks(input) + right;
    }
    }
    return node.parenthesised ? '(' + blanks(input) + text + blanks(input) + ')' : text;
}

// A value of the reference: total seconds of a duration, a whole number, or a fault.
struct Value
{
    std::variant<Wide, std::int32_t, ExpressionFault> held;
    bool isFault() const { return std::holds_alternative<ExpressionFault>(held); }
};

// The longest duration the hours field can hold: INT64_MAX hours, 59 minutes and 59 seconds.
constexpr Wide maxSeconds = Wide { INT64_MAX } * 3600 + 3599;

// Checks only the upper limit; the callers pass sums and products of values that are not negative.
Value duration(Wide seconds)
{
    return { seconds > maxSeconds ? Value { ExpressionFault::HoursTooLarge }.held : seconds };
}

// The reference: the operands in reading order, then the checks of each operation.
Value reference(const Node &node)
{
    switch (node.kind) {
    case Node::Duration:
        return { Wide { node.duration.hours } * 3600 + node.duration.minutes * 60
            + node.duration.seconds };
    case Node::Number:
        return { node.number };
    default:
        break;
    }
    // The left side is finished first, so its fault hides any fault on the right.
    const Value left = reference(*node.left);
    if (left.isFault())
        return left;
    const bool leftNumber = std::holds_alternative<std::int32_t>(left.held);
    // Only a multiplication may start with a whole number. For the others this fault is given
    // before the right side is looked at, even if that side has a fault of its own.
    if (node.kind != Node::Multiply && leftNumber)
        return { ExpressionFault::DurationExpected };
    const Value right = reference(*node.right);
    if (right.isFault())
        return right;
    const bool rightNumber = std::holds_alternative<std::int32_t>(right.held);
    switch (node.kind) {
    case Node::Add:
    case Node::Subtract: {
        if (rightNumber)
            return { ExpressionFault::DurationExpected };
        const Wide a = std::get<Wide>(left.held), b = std::get<Wide>(right.held);
        if (node.kind == Node::Add)
            return duration(a + b);
        // Equal durations give zero; only a larger right side is a fault.
        return a < b ? Value { ExpressionFault::NegativeResult } : Value { a - b };
    }
    case Node::Multiply: {
        // Exactly one side must be a whole number. Two durations lack the number, and two numbers
        // lack the duration, hence the two different faults.
        if (!leftNumber && !rightNumber)
            return { ExpressionFault::WholeNumberExpected };
        if (leftNumber && rightNumber)
            return { ExpressionFault::DurationExpected };
        // The factor may stand on either side: 3*1:00 and 1:00*3 both give 3:00:00.
        const std::int32_t factor = std::get<std::int32_t>(leftNumber ? left.held : right.held);
        if (factor < 0)
            return { ExpressionFault::NegativeFactor };
        return duration(std::get<Wide>(leftNumber ? right.held : left.held) * factor);
    }
    default: {
        if (!rightNumber)
            return { ExpressionFault::WholeNumberExpected };
        const std::int32_t divisor = std::get<std::int32_t>(right.held);
        if (divisor < 1)
            return { ExpressionFault::DivisorNotPositive };
        // The remainder is dropped, so 0:00:10 / 4 is 0:00:02. A divisor of at least 1 cannot make
        // the value larger, so no upper check is needed.
        return { std::get<Wide>(left.held) / divisor };
    }
    }
}

std::string shown(Wide seconds)
{
    const auto hours = static_cast<std::int64_t>(seconds / 3600);
    return core::clockText({ hours, static_cast<std::int32_t>(seconds / 60 % 60),
        static_cast<std::int32_t>(seconds % 60) });
}

void checkTree(fuzz::Input &input)
{
    const auto root = tree(input, 0);
    const std::string text = blanks(input) + written(*root, input) + blanks(input);
    Value expected = reference(*root);
    // A bare number is a valid operand inside a tree but not a valid answer for the whole
    // expression.
    if (std::holds_alternative<std::int32_t>(expected.held))
        expected = { ExpressionFault::DurationExpected };
    const core::Evaluation got = core::evaluateExpression(text, core::ExpressionKind::Durations);
    if (const auto *fault = std::get_if<ExpressionFault>(&expected.held)) {
        require(got.error && got.error->fault == *fault, "the reference's fault", text);
        return;
    }
    require(!got.error, "accepted as the reference is", text);
    const Wide seconds = std::get<Wide>(expected.held);
    require(core::clockText(got.result) == shown(seconds), "the reference's value",
        text + " = " + shown(seconds));
    // Hundredths of an hour, rounded half up.
    const Wide hundredths = (seconds * 100 + 1800) / 3600;
    const std::string decimal = core::decimalHoursText(got.result, ",");
    const std::string fraction = decimal.substr(decimal.size() - 2);
    // Unsigned, because rounding can carry past the hours field: INT64_MAX hours with 59:59 round
    // up to one hour more than a signed 64-bit number holds.
    require(std::to_string(static_cast<std::uint64_t>(hundredths / 100)) + ','
                == decimal.substr(0, decimal.size() - 2)
            && fraction == twoDigits(static_cast<std::int32_t>(hundredths % 100), true),
        "decimal hours", text + " = " + decimal);
}

void checkTimesOfDay(fuzz::Input &input)
{
    // Read as unsigned so that the remainder lies in 0 to 86399, the seconds of one day.
    const int first = static_cast<int>(input.raw<std::uint32_t>() % 86400),
              second = static_cast<int>(input.raw<std::uint32_t>() % 86400);
    const bool sum = input.byte() % 2;
    const auto time = [&input](int seconds) {
        const bool padded = input.byte() % 2;
        // Only the hours may lose their leading zero; minutes and seconds keep two digits.
        return twoDigits(seconds / 3600, padded) + ':' + twoDigits(seconds / 60 % 60, true) + ':'
            + twoDigits(seconds % 60, true);
    };
    const std::string text
        = time(first) + blanks(input) + (sum ? '+' : '-') + blanks(input) + time(second);
    // A sum wraps at midnight and a difference has no sign: 23:00:00 + 2:00:00 is 1:00:00, and
    // 1:00:00 - 3:00:00 is 2:00:00.
    const int expected = sum ? (first + second) % 86400 : std::abs(first - second);
    const core::Evaluation got = core::evaluateExpression(text, core::ExpressionKind::TimesOfDay);
    require(!got.error && core::clockText(got.result) == shown(expected), "the time of day", text);
}

void checkAnyText(std::string_view text)
{
    for (const auto kind : { core::ExpressionKind::Durations, core::ExpressionKind::TimesOfDay }) {
        const core::Evaluation got = core::evaluateExpression(text, kind);
        if (got.error) {
            // The sum may equal the size, so a fault may sit at the very end of the text with
            // length zero.
            require(got.error->offset + got.error->length <= text.size(), "fault within the text");
            continue;
        }
        require(got.result.hours >= 0 && got.result.minutes >= 0 && got.result.minutes <= 59
                && got.result.seconds >= 0 && got.result.seconds <= 59,
            "a result in clock range");
        require(kind == core::ExpressionKind::Durations || got.result.hours <= 23,
            "a time of day within the day");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::Input input(data, size);
    checkTree(input);
    checkTimesOfDay(input);
    // Must come last, since rest() uses up all the bytes that remain.
    checkAnyText(input.rest());
    return 0;
}
