// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/time_expression.h"

#include "core/errors.h"
#include "core/integer_text.h"
#include "core/time_fields.h"
#include "core/time_of_day.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>

namespace lorvane::core {
namespace {

// Deeper nesting than any hand-written expression; it bounds the reader's recursion.
constexpr int maxNesting = 200;

// Each sign takes two bytes in UTF-8, so both are matched as strings and not as single characters.
constexpr std::string_view times = "\xC3\x97"; // ×
constexpr std::string_view dividedBy = "\xC3\xB7"; // ÷

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A term read: a duration, or a whole number (which only * and / take), with its place.
struct Term
{
    bool isNumber = false;
    ClockResult duration;
    std::int32_t number = 0;
    // Byte positions in the expression, end being one past the last byte; a fault on this term is
    // reported with end - offset as its length.
    std::size_t offset = 0;
    std::size_t end = 0;
};

// The first fault stops the reading: it is carried out of every level as an exception.
struct Fault
{
    ExpressionError error;
};

// Ends the reading at once. Callers count on it not returning: they dereference an optional right
// after the check that calls it.
[[noreturn]] void fail(ExpressionFault fault, std::size_t offset, std::size_t end)
{
    throw Fault { { fault, offset, end - offset } };
}

// A reading place that only moves forward over a text it does not own, so the text must outlive
// the reader. Blanks are skipped on request only, which keeps them out of the middle of an
// operand: in "7 :30" the 7 is read as a whole number.
class Reader
{
public:
    explicit Reader(std::string_view text)
        : m_text(text)
    { }

    std::size_t pos() const { return m_pos; }
    bool atEnd() const { return m_pos >= m_text.size(); }

    void skipBlanks()
    {
        while (!atEnd() && (m_text[m_pos] == ' ' || m_text[m_pos] == '\t'))
            ++m_pos;
    }

    // Takes token if the text goes on with it.
    bool take(std::string_view token)
    {
        if (peek(token)) {
            m_pos += token.size();
            return true;
        }
        return false;
    }

    // m_pos never passes the size of the text, so substr cannot throw; a token longer than the
    // rest just does not match.
    bool peek(std::string_view token) const { return m_text.substr(m_pos).starts_with(token); }
    bool peekDigit() const { return !atEnd() && isDigit(m_text[m_pos]); }

    // The end of the character at the reading place (a whole UTF-8 sequence).
    std::size_t characterEnd() const
    {
        // Continuation bytes have 10 as their top two bits, so the loop runs to the start of the
        // next character. The final min matters at the end of the text, where m_pos + 1 would lie
        // beyond it.
        std::size_t end = m_pos + 1;
        while (end < m_text.size() && (static_cast<unsigned char>(m_text[end]) & 0xC0) == 0x80)
            ++end;
        return std::min(end, m_text.size());
    }

    // A run of digits, possibly empty.
    std::string_view digits()
    {
        const std::size_t from = m_pos;
        while (peekDigit())
            ++m_pos;
        return m_text.substr(from, m_pos - from);
    }

    // What to say when a duration must start here: the end, or the character found.
    [[noreturn]] void durationExpected() const
    {
        if (atEnd())
            fail(ExpressionFault::DurationExpected, m_pos, m_pos);
        const char c = m_text[m_pos];
        // These characters are valid elsewhere in an expression, so the fault is the missing
        // duration: in "7:30 + * 2" it is reported at the "*". Any other character is itself the
        // fault.
        const bool operatorHere = c == '+' || c == '-' || c == '*' || c == '/' || c == ')'
            || peek(times) || peek(dividedBy);
        fail(
            operatorHere ? ExpressionFault::DurationExpected : ExpressionFault::UnexpectedCharacter,
            m_pos, characterEnd());
    }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
};

// Reads the ":MM:SS" or ":MM" after an operand's hour digits: one or two digits each. Nothing
// when a colon has no digits after it, or more than two, or when a third part follows; the
// reading place is then past every digit and colon of the operand.
std::optional<TimeTriple> clockParts(Reader &in)
{
    std::int32_t parts[2] = { 0, 0 };
    int count = 0;
    bool wellFormed = true;
    while (in.take(":")) {
        const std::string_view part = in.digits();
        // Testing count first keeps a third part from being written past the array. The loop goes
        // on after a bad part, so that the caller's error spans the whole operand.
        if (count == 2 || part.empty() || part.size() > 2) {
            wellFormed = false;
            continue;
        }
        parts[count++] = part.size() == 1 ? part[0] - '0' : (part[0] - '0') * 10 + (part[1] - '0');
    }
    // Without any colon the result is 0 minutes and 0 seconds, so a caller that needs a colon must
    // look for it beforehand.
    if (!wellFormed)
        return std::nullopt;
    return TimeTriple { 0, parts[0], parts[1] };
}

// The value of a run of hour digits; nothing past 64 bits.
std::optional<std::int64_t> hoursOf(std::string_view digits)
{
    std::int64_t hours = 0;
    // The builtins return true when the result does not fit: 9223372036854775807 is taken,
    // 9223372036854775808 refused. An empty run would give 0, so both callers check for a digit
    // first.
    for (const char c : digits)
        if (__builtin_mul_overflow(hours, 10, &hours)
            || __builtin_add_overflow(hours, c - '0', &hours))
            return std::nullopt;
    return hours;
}

// Computes the value while reading, by recursive descent: expression handles + and -, product
// handles * and /, and factor handles parentheses and single operands. Each level gets its
// operands from the next one, so * and / bind tighter, and the loops group from the left: 8:00 -
// 1:00 - 2:00 is (8:00 - 1:00) - 2:00. The reading place is never rewound, so an object serves for
// one read().
class DurationReader
{
public:
    explicit DurationReader(std::string_view text)
        : m_text(text)
        , m_in(text)
    { }

    ClockResult read()
    {
        m_in.skipBlanks();
        if (m_in.atEnd())
            fail(ExpressionFault::Empty, 0, 0);
        const Term value = expression(0);
        m_in.skipBlanks();
        // expression returns at the first thing it cannot use, such as an unmatched ")" or the
        // second operand in "1:00 2:00"; what is left over is refused here.
        if (!m_in.atEnd())
            fail(ExpressionFault::OperatorExpected, m_in.pos(), m_in.characterEnd());
        return durationOf(value);
    }

private:
    // Whole numbers pass through the grammar like durations, so each place that needs a duration
    // calls this; a lone "5" is refused by the call at the end of read().
    static ClockResult durationOf(const Term &term)
    {
        if (term.isNumber)
            fail(ExpressionFault::DurationExpected, term.offset, term.end);
        return term.duration;
    }

    // The result of an operator is a duration, hence the false. Its span runs from the left
    // operand to the right one, so a later fault marks the whole part computed so far.
    static Term spanning(const Term &left, const Term &right, ClockResult duration)
    {
        return { false, duration, 0, left.offset, right.end };
    }

    Term expression(int nesting)
    {
        Term left = product(nesting);
        for (;;) {
            m_in.skipBlanks();
            if (m_in.take("+")) {
                // The left term is checked before the right one is read, so that the leftmost
                // fault is the one reported: "5 + )" names the 5.
                const ClockResult a = durationOf(left);
                const Term right = product(nesting);
                const auto sum = sumOf(a, durationOf(right));
                if (!sum)
                    fail(ExpressionFault::HoursTooLarge, left.offset, right.end);
                left = spanning(left, right, *sum);
            } else if (m_in.take("-")) {
                const ClockResult a = durationOf(left);
                const Term right = product(nesting);
                const auto difference = differenceOf(a, durationOf(right));
                if (!difference)
                    fail(ExpressionFault::NegativeResult, left.offset, right.end);
                left = spanning(left, right, *difference);
            } else {
                return left;
            }
        }
    }

    Term product(int nesting)
    {
        Term left = factor(nesting);
        for (;;) {
            m_in.skipBlanks();
            if (m_in.take("*") || m_in.take(times)) {
                const Term right = factor(nesting);
                // One side must be a whole number, on either side of the sign. Grouping from the
                // left makes the order matter: 1:00 * 2 * 3 is accepted, while 2 * 3 * 1:00 stops
                // at the 3.
                if (!left.isNumber && !right.isNumber)
                    fail(ExpressionFault::WholeNumberExpected, right.offset, right.end);
                if (left.isNumber && right.isNumber)
                    fail(ExpressionFault::DurationExpected, right.offset, right.end);
                // These refer to left or right themselves, so left may be replaced only after
                // their last use.
                const Term &number = left.isNumber ? left : right;
                const Term &duration = left.isNumber ? right : left;
                if (number.number < 0)
                    fail(ExpressionFault::NegativeFactor, number.offset, number.end);
                const auto result = productOf(duration.duration, number.number);
                if (!result)
                    fail(ExpressionFault::HoursTooLarge, left.offset, right.end);
                left = spanning(left, right, *result);
            } else if (m_in.take("/") || m_in.take(dividedBy)) {
                const ClockResult dividend = durationOf(left);
                const Term right = factor(nesting);
                if (!right.isNumber)
                    fail(ExpressionFault::WholeNumberExpected, right.offset, right.end);
                // Zero is a valid factor but not a valid divisor; quotientOf gets 1 or more.
                if (right.number < 1)
                    fail(ExpressionFault::DivisorNotPositive, right.offset, right.end);
                left = spanning(left, right, quotientOf(dividend, right.number));
            } else {
                return left;
            }
        }
    }

    Term factor(int nesting)
    {
        m_in.skipBlanks();
        const std::size_t from = m_in.pos();
        if (m_in.take("(")) {
            // nesting is the number of parentheses already open, so the 200th level is still read
            // and the 201st is refused at its "(".
            if (nesting == maxNesting)
                fail(ExpressionFault::TooDeeplyNested, from, from + 1);
            Term inner = expression(nesting + 1);
            m_in.skipBlanks();
            // At the end of the text the fault points back to the parenthesis left open; otherwise
            // it points to the character standing where an operator or ")" belongs.
            if (m_in.atEnd())
                fail(ExpressionFault::ClosingParenthesisExpected, from, from + 1);
            if (!m_in.take(")"))
                fail(ExpressionFault::OperatorExpected, m_in.pos(), m_in.characterEnd());
            // The span grows to take in the parentheses. The kind of term is kept, so "(3) * 1:00"
            // still has a whole number as its factor.
            inner.offset = from;
            inner.end = m_in.pos();
            return inner;
        }
        // A sign goes only with a whole number: a factor or a divisor.
        const bool withSign = m_in.take("-") || m_in.take("+");
        // The digit must follow the sign directly: "- 3" is refused at the sign. Past this check
        // the run of hour digits cannot be empty.
        if (!m_in.peekDigit()) {
            if (withSign)
                fail(ExpressionFault::DurationExpected, from, from + 1);
            m_in.durationExpected();
        }
        const std::string_view hours = m_in.digits();
        // Only a colon right after the digits makes them hours.
        if (!m_in.peek(":"))
            return wholeNumber(from);
        if (withSign)
            fail(ExpressionFault::DurationExpected, from, from + 1);
        const auto parts = clockParts(m_in);
        if (!parts)
            fail(ExpressionFault::MalformedDuration, from, m_in.pos());
        const auto wholeHours = hoursOf(hours);
        if (!wholeHours)
            fail(ExpressionFault::HoursTooLarge, from, m_in.pos());
        if (parts->minutes > 59 || parts->seconds > 59)
            fail(ExpressionFault::MinutesOrSecondsAbove59, from, m_in.pos());
        return { false, { *wholeHours, parts->minutes, parts->seconds }, 0, from, m_in.pos() };
    }

    // The sign and digits from from to the reading place, as the windows read a whole number.
    Term wholeNumber(std::size_t from)
    {
        // TextToInteger reads the sign itself. The text is at most one sign and then digits, so
        // the refusal left to expect is a magnitude above 2147483647. It must become a Fault here,
        // as evaluateExpression catches nothing else.
        try {
            return { true, {}, TextToInteger(m_text.substr(from, m_in.pos() - from)), from,
                m_in.pos() };
        } catch (const ConvertError &) {
            fail(ExpressionFault::NotAnInteger, from, m_in.pos());
        }
    }

    std::string_view m_text;
    Reader m_in;
};

// One operand of a times-of-day expression: "H:MM:SS" or "H:MM", from 00:00:00 to 23:59:59.
TimeOfDay timeOfDay(Reader &in)
{
    in.skipBlanks();
    const std::size_t from = in.pos();
    if (!in.peekDigit())
        fail(ExpressionFault::TwoTimesExpected, from, in.atEnd() ? from : in.characterEnd());
    // The whole operand is consumed before anything is checked, so the error for 25:00:00 covers
    // all of it.
    const auto hours = hoursOf(in.digits());
    // clockParts also succeeds when there is no colon; without this flag "22" would pass as
    // 22:00:00.
    const bool hasParts = in.peek(":");
    const auto parts = clockParts(in);
    if (!hasParts || !parts || !hours || *hours > 23 || parts->minutes > 59 || parts->seconds > 59)
        fail(ExpressionFault::NotATimeOfDay, from, in.pos());
    // The checks above keep the sum within 0..86399, the seconds of one day.
    return TimeOfDay(std::chrono::seconds(*hours * 3600 + parts->minutes * 60 + parts->seconds));
}

// Reads a fixed shape instead of a grammar: a time, one operator, a time, the end. A second
// operator is refused where it stands, even if a valid time follows it.
ClockResult timesOfDay(std::string_view text)
{
    Reader in(text);
    in.skipBlanks();
    if (in.atEnd())
        fail(ExpressionFault::Empty, 0, 0);
    const TimeOfDay first = timeOfDay(in);
    in.skipBlanks();
    const bool sum = in.take("+");
    if (!sum && !in.take("-"))
        fail(
            ExpressionFault::TwoTimesExpected, in.pos(), in.atEnd() ? in.pos() : in.characterEnd());
    const TimeOfDay second = timeOfDay(in);
    in.skipBlanks();
    if (!in.atEnd())
        fail(ExpressionFault::TwoTimesExpected, in.pos(), in.characterEnd());
    const TimeOfDay value = sum ? wrappedSum(first, second) : gapBetween(first, second);
    return { value.hours(), value.minutes(), value.seconds() };
}

} // namespace

// Turns the Fault thrown at any depth into a returned error. The result is then left at its
// default, so error has to be tested before result is used.
Evaluation evaluateExpression(std::string_view expression, ExpressionKind kind)
{
    try {
        return { std::nullopt,
            kind == ExpressionKind::Durations ? DurationReader(expression).read()
                                              : timesOfDay(expression) };
    } catch (const Fault &fault) {
        return { fault.error, {} };
    }
}

std::string clockText(const ClockResult &value)
{
    // Gives two digits only for n in 0..99.
    const auto twoDigits = [](std::int32_t n) {
        return std::string { static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10) };
    };
    // PadSingleDigits changes one-digit hours only: 7 becomes "07", 123 stays "123".
    return PadSingleDigits(IntegerToText(value.hours)) + ':' + twoDigits(value.minutes) + ':'
        + twoDigits(value.seconds);
}

std::string decimalHoursText(const ClockResult &value, std::string_view decimalPoint)
{
    // Hundredths of an hour are 36 seconds: round the part below the hour half up.
    const std::int64_t hundredths = (std::int64_t { value.minutes } * 60 + value.seconds) * 100;
    // Unsigned, so that the carry below has room even at the largest 64-bit hours. Negative hours
    // would turn into a huge number here.
    std::uint64_t hours = static_cast<std::uint64_t>(value.hours);
    // Adding half the divisor before the truncating division does the rounding: 20 minutes give
    // (120000 + 1800) / 3600 = 33.
    std::int64_t fraction = (hundredths + 1800) / 3600;
    // From 59:42 on the fraction rounds to a full hour, (358200 + 1800) / 3600 = 100, and must be
    // carried: 1:59:42 shows as 2.00.
    if (fraction == 100) {
        ++hours;
        fraction = 0;
    }
    return std::to_string(hours) + std::string(decimalPoint)
        + static_cast<char>('0' + fraction / 10) + static_cast<char>('0' + fraction % 10);
}

} // namespace lorvane::core
