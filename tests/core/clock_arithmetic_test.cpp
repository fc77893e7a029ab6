// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/clock_arithmetic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>

namespace lorvane::core {

// Failure output: "refused (number of the refusal)" or hours:minutes:seconds.
template <typename Refusal> void PrintTo(const Outcome<Refusal> &outcome, std::ostream *out)
{
    // GoogleTest reaches this printer by argument-dependent lookup, which would not find it inside
    // the unnamed namespace below.
    if (outcome.refusal)
        *out << "refused (" << static_cast<int>(*outcome.refusal) << ')';
    else
        *out << outcome.result.hours << ':' << outcome.result.minutes << ':'
             << outcome.result.seconds;
}

namespace {

// The largest hour count a TimeTriple can hold, 2147483647; rows built on it show where 32-bit
// arithmetic would overflow.
constexpr std::int32_t maxInt = std::numeric_limits<std::int32_t>::max();

// The kind of outcome is deduced from the refusal's enumeration, so one helper serves all four
// calculations. The result beside the refusal is left at its zero value.
template <typename Refusal> Outcome<Refusal> refused(Refusal why)
{
    return { why, {} };
}

// A result, which every calculation's outcome may hold.
struct Gives
{
    ClockResult result;
    // Implicit on purpose: the same gives(...) can stand in a table of any calculation, and
    // becomes that calculation's Outcome with no refusal set.
    template <typename Refusal> operator Outcome<Refusal>() const
    {
        return { std::nullopt, result };
    }
};

// Hours are 64-bit here, unlike those of the operands, because sums and products may exceed 32
// bits.
Gives gives(std::int64_t hours, std::int32_t minutes, std::int32_t seconds)
{
    return { { hours, minutes, seconds } };
}

template <typename Refusal> struct TwoTimesCase
{
    TimeTriple first, second;
    Outcome<Refusal> expected;
};

template <typename Refusal> struct ScalingCase
{
    TimeTriple time;
    std::int32_t number;
    Outcome<Refusal> expected;
};

// The first row carries twice: 40 + 30 seconds make 70, so 10 and a carry; 50 + 20 + 1 minutes
// make 71, so 11 and a carry; 1 + 0 + 1 hours make 2. The refusals judge each operand and not the
// sum: -1:00:00 + 2:00:00 would come to one hour, yet is refused.
TEST(AddTimes, CarriesIntoUnboundedHoursAndRefusesTimesOutOfClockRange)
{
    const auto range = refused(AddRefusal::OutOfClockRange);
    const TwoTimesCase<AddRefusal> cases[] = {
        { { 1, 50, 40 }, { 0, 20, 30 }, gives(2, 11, 10) },
        { { 0, 59, 59 }, { 0, 0, 1 }, gives(1, 0, 0) },
        { { 23, 59, 59 }, { 23, 59, 59 }, gives(47, 59, 58) },
        { { 0, 0, 0 }, { 0, 0, 0 }, gives(0, 0, 0) },
        { { 2147483646, 0, 0 }, { 1, 0, 0 }, gives(2147483647, 0, 0) },
        { { 7, 5, 5 }, { 0, 10, 0 }, gives(7, 15, 5) },
        // Hours beyond 32 bits are written in full.
        { { maxInt, 59, 59 }, { 0, 0, 1 }, gives(2147483648, 0, 0) },
        { { maxInt, 59, 59 }, { maxInt, 59, 59 }, gives(4294967295, 59, 58) },
        { { 1, 75, 0 }, { 0, 0, 0 }, range },
        { { -1, 0, 0 }, { 2, 0, 0 }, range },
        { { 0, 0, 0 }, { 0, 0, 60 }, range },
        { { 0, 0, 0 }, { 0, -1, 0 }, range },
    };
    // EXPECT rather than ASSERT, so that one wrong row does not hide the rows after it; the
    // streamed operands tell which row failed.
    for (const auto &c : cases)
        EXPECT_EQ(addTimes(c.first, c.second), c.expected)
            << c.first.hours << ':' << c.first.minutes << ':' << c.first.seconds << " + "
            << c.second.hours << ':' << c.second.minutes << ':' << c.second.seconds;
}

// 7:05:05 - 0:10:00 borrows an hour: 5 - 10 minutes become 55 and 7 hours become 6. Equal times
// give zero and are no refusal; one second more in the second time is enough for one.
TEST(SubtractTimes, BorrowsAndRefusesOutOfRangeBeforeASecondTimeLater)
{
    const auto range = refused(SubtractRefusal::OutOfClockRange);
    const auto order = refused(SubtractRefusal::SecondTimeLater);
    const TwoTimesCase<SubtractRefusal> cases[] = {
        { { 1, 30, 20 }, { 1, 30, 20 }, gives(0, 0, 0) },
        { { 0, 0, 0 }, { 0, 0, 0 }, gives(0, 0, 0) },
        { { 2, 0, 0 }, { 0, 0, 1 }, gives(1, 59, 59) },
        { { 1, 0, 0 }, { 0, 30, 0 }, gives(0, 30, 0) },
        { { 1, 0, 0 }, { 0, 59, 59 }, gives(0, 0, 1) },
        { { 100, 0, 0 }, { 99, 59, 59 }, gives(0, 0, 1) },
        { { 10, 5, 7 }, { 3, 2, 1 }, gives(7, 3, 6) },
        { { 23, 59, 59 }, { 0, 0, 1 }, gives(23, 59, 58) },
        { { maxInt, 59, 59 }, { 0, 0, 0 }, gives(maxInt, 59, 59) },
        { { 7, 5, 5 }, { 0, 10, 0 }, gives(6, 55, 5) },
        { { 0, 30, 0 }, { 1, 0, 0 }, order },
        { { 1, 10, 0 }, { 1, 20, 0 }, order },
        { { 0, 0, 0 }, { 0, 0, 1 }, order },
        { { 1, 60, 0 }, { 0, 0, 0 }, range },
        { { 0, 0, 0 }, { -1, 0, 0 }, range },
        { { -1, 0, 0 }, { 0, 0, 0 }, range },
        // Out of range and later at once: only the range refusal.
        { { 0, 0, 0 }, { 5, 60, 0 }, range },
    };
    for (const auto &c : cases)
        EXPECT_EQ(subtractTimes(c.first, c.second), c.expected)
            << c.first.hours << ':' << c.first.minutes << ':' << c.first.seconds << " - "
            << c.second.hours << ':' << c.second.minutes << ':' << c.second.seconds;
}

// 0:59:59 x 61 is 3599 x 61 = 219539 seconds, which is 60 hours and 3539 seconds, so 60:58:59. A
// factor of zero is accepted and gives zero.
TEST(MultiplyTime, CarriesExactlyIn64BitsAndChecksInItsOrder)
{
    // The order of the checks shows in rows that break several rules: -1:75:00 x -2 breaks all
    // three and is refused for its negative time, and 0:60:00 x -1 for its factor. Minutes and
    // seconds above 59 come last.
    const auto negativeTime = refused(MultiplyRefusal::NegativeTime);
    const auto negativeFactor = refused(MultiplyRefusal::NegativeFactor);
    const auto above59 = refused(MultiplyRefusal::MinutesOrSecondsAbove59);
    // The largest row, maxInt:59:59 x maxInt, is about 1.66e22 seconds. That is beyond a signed
    // 64-bit total although its hours fit, so a calculation through total seconds in 64 bits would
    // fail it.
    const ScalingCase<MultiplyRefusal> cases[] = {
        { { 1, 30, 45 }, 3, gives(4, 32, 15) },
        { { 0, 0, 59 }, 2, gives(0, 1, 58) },
        { { 0, 59, 59 }, 61, gives(60, 58, 59) },
        { { 23, 59, 59 }, 2, gives(47, 59, 58) },
        { { 0, 59, 59 }, 1, gives(0, 59, 59) },
        { { 5, 10, 20 }, 0, gives(0, 0, 0) },
        { { 2, 30, 0 }, 1000, gives(2500, 0, 0) },
        { { maxInt, 0, 0 }, 1, gives(maxInt, 0, 0) },
        { { 7, 5, 5 }, 4, gives(28, 20, 20) },
        { { 0, 0, 0 }, 0, gives(0, 0, 0) },
        { { 100000, 0, 0 }, 100000, gives(10000000000, 0, 0) },
        { { 0, 0, 59 }, 40000000, gives(655555, 33, 20) },
        { { maxInt, 59, 59 }, maxInt, gives(4611686016279307732, 45, 53) },
        { { 1, 2, 3 }, -1, negativeFactor },
        { { 1, 60, 0 }, 2, above59 },
        { { 0, 0, 75 }, 2, above59 },
        { { -1, 75, 0 }, -2, negativeTime },
        { { -1, 0, 0 }, 1, negativeTime },
        { { 0, 0, -1 }, 1, negativeTime },
        // The factor is checked before minutes and seconds above 59.
        { { 0, 60, 0 }, -1, negativeFactor },
    };
    for (const auto &c : cases)
        EXPECT_EQ(multiplyTime(c.time, c.number), c.expected)
            << c.time.hours << ':' << c.time.minutes << ':' << c.time.seconds << " x " << c.number;
}

// Fractions of a second are dropped, not rounded: 6:30:45 / 2 is 23445 / 2 = 11722.5 seconds and
// gives 11722, that is 3:15:22. Likewise 1:00:00 / 7 is 514.28 seconds and gives 0:08:34.
TEST(DivideTime, GivesTheWholeSecondsOfTheExactQuotientAndChecksInItsOrder)
{
    // The time is checked in full before the divisor: 1:60:00 / 0 is refused for its minutes and
    // 1:-5:00 / 0 for its sign. Multiplication differs, as it looks at the factor before the limit
    // of 59.
    const auto negativeTime = refused(DivideRefusal::NegativeTime);
    const auto outOfRange = refused(DivideRefusal::MinutesOrSecondsAbove59);
    const auto divisorNotPositive = refused(DivideRefusal::DivisorNotPositive);
    const ScalingCase<DivideRefusal> cases[] = {
        { { 10, 0, 0 }, 3, gives(3, 20, 0) },
        { { 3, 0, 0 }, 2, gives(1, 30, 0) },
        { { 5, 2, 0 }, 3, gives(1, 40, 40) },
        { { 0, 0, 1 }, 2, gives(0, 0, 0) },
        { { 1, 0, 30 }, 2, gives(0, 30, 15) },
        { { 1, 1, 0 }, 2, gives(0, 30, 30) },
        { { 1, 0, 0 }, 7, gives(0, 8, 34) },
        { { 2, 0, 0 }, 3, gives(0, 40, 0) },
        { { 0, 59, 59 }, 60, gives(0, 0, 59) },
        { { 0, 1, 3 }, 7, gives(0, 0, 9) },
        { { 1, 30, 0 }, 2, gives(0, 45, 0) },
        { { 2, 30, 30 }, 3, gives(0, 50, 10) },
        { { 10, 30, 0 }, 5, gives(2, 6, 0) },
        { { 6, 30, 45 }, 2, gives(3, 15, 22) },
        { { 3, 2, 0 }, 3, gives(1, 0, 40) },
        { { 1, 2, 0 }, 2, gives(0, 31, 0) },
        { { 24, 0, 0 }, 24, gives(1, 0, 0) },
        { { 100, 59, 59 }, 1, gives(100, 59, 59) },
        { { 7, 5, 5 }, 1, gives(7, 5, 5) },
        // Totals beyond 32 bits.
        { { 40000000, 0, 0 }, 50000000, gives(0, 48, 0) },
        { { maxInt, 59, 59 }, 2, gives(1073741823, 59, 59) },
        { { maxInt, 59, 59 }, maxInt, gives(1, 0, 0) },
        { { 1, 0, 0 }, 0, divisorNotPositive },
        { { 1, 0, 0 }, -2, divisorNotPositive },
        { { 1, 60, 0 }, 0, outOfRange },
        { { 0, 0, 60 }, 1, outOfRange },
        { { 1, -5, 0 }, 0, negativeTime },
        { { -1, 0, 0 }, 2, negativeTime },
    };
    for (const auto &c : cases)
        EXPECT_EQ(divideTime(c.time, c.number), c.expected)
            << c.time.hours << ':' << c.time.minutes << ':' << c.time.seconds << " / " << c.number;
}

// Reference arithmetic in 128 bits over generated times of every magnitude.
TEST(ClockArithmetic, AgreesWithExactTotalSecondsOnGeneratedTimes)
{
    __extension__ typedef __int128 Wide; // a GCC extension, hence the marker
    // The fixed seed gives the same times at every run, so a failure can be repeated.
    std::mt19937_64 random(20260101);
    // Uniform over a random bit width, so that small and huge values are both frequent.
    const auto number = [&](std::int32_t low) {
        // Between 0 and 31 bits are kept. The first shift leaves 31 random bits, so the value
        // cannot be negative, and the second leaves only the width drawn: 5 bits give 0 to 31, 31
        // bits give up to maxInt, and 0 bits give 0.
        const int bits = static_cast<int>(random() % 32);
        const auto value = static_cast<std::int32_t>(random() >> (64 - 31) >> (31 - bits));
        // Raises a value below the caller's minimum; a divisor asks for 1 and so cannot be zero.
        return std::max(value, low);
    };
    const auto clockTime = [&] {
        // Hours take any magnitude but minutes and seconds stay within 0 to 59, so no calculation
        // may refuse these times for their range. The braces fix the order of the draws from left
        // to right.
        return TimeTriple { number(0), static_cast<std::int32_t>(random() % 60),
            static_cast<std::int32_t>(random() % 60) };
    };
    // Generic because it measures both the operands and the results. The total must be wide:
    // multiplied by a factor it can pass 64 bits.
    const auto total = [](const auto &t) {
        return Wide { t.hours } * 3600 + Wide { t.minutes } * 60 + t.seconds;
    };
    // Checked beside the total, which alone would let 0:75:00 pass for 1:15:00.
    const auto inClock = [](const ClockResult &r) {
        return r.minutes >= 0 && r.minutes <= 59 && r.seconds >= 0 && r.seconds <= 59;
    };
    for (int i = 0; i < 100000; ++i) {
        const TimeTriple a = clockTime();
        const TimeTriple b = clockTime();
        const std::int32_t factor = number(0);
        const std::int32_t divisor = number(1);
        SCOPED_TRACE(::testing::Message()
            << a.hours << ':' << a.minutes << ':' << a.seconds << ", " << b.hours << ':'
            << b.minutes << ':' << b.seconds << ", " << factor << ", " << divisor);

        const auto sum = addTimes(a, b);
        // ASSERT ends the test at the first disagreement instead of reporting up to 100000 of
        // them; the trace above adds the operands to the message.
        ASSERT_FALSE(sum.refused());
        ASSERT_TRUE(inClock(sum.result));
        ASSERT_TRUE(total(sum.result) == total(a) + total(b));

        const auto difference = subtractTimes(a, b);
        // The refusal must come exactly when the second time is later. Equal totals go to the
        // other branch and must give zero.
        if (total(a) < total(b)) {
            ASSERT_EQ(difference.refusal, SubtractRefusal::SecondTimeLater);
        } else {
            ASSERT_FALSE(difference.refused());
            ASSERT_TRUE(inClock(difference.result));
            ASSERT_TRUE(total(difference.result) == total(a) - total(b));
        }

        const auto product = multiplyTime(a, factor);
        ASSERT_FALSE(product.refused());
        ASSERT_TRUE(inClock(product.result));
        ASSERT_TRUE(total(product.result) == total(a) * factor);

        const auto quotient = divideTime(a, divisor);
        ASSERT_FALSE(quotient.refused());
        ASSERT_TRUE(inClock(quotient.result));
        const Wide q = total(quotient.result);
        // Says that q is the quotient rounded down, without dividing. For 3600 seconds by 7, q is
        // 514: 514 x 7 = 3598 is not above 3600, and 515 x 7 = 3605 is.
        ASSERT_TRUE(q * divisor <= total(a) && total(a) < (q + 1) * divisor);
    }
}

} // namespace
} // namespace lorvane::core
