// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/clock_arithmetic.h"

namespace lorvane::core {
namespace {

template <typename Refusal> Outcome<Refusal> refusal(Refusal why)
{
    return { why, ClockResult {} };
}

template <typename Refusal> Outcome<Refusal> accepted(const ClockResult &result)
{
    return { std::nullopt, result };
}

// A time in clock range, as the operand of the exact operations.
ClockResult asResult(const TimeTriple &time)
{
    return { time.hours, time.minutes, time.seconds };
}

bool negative(const TimeTriple &time)
{
    return time.hours < 0 || time.minutes < 0 || time.seconds < 0;
}

} // namespace

std::optional<ClockResult> sumOf(const ClockResult &a, const ClockResult &b)
{
    // Minutes and seconds are at most 59 each: one carry each is enough.
    std::int32_t seconds = a.seconds + b.seconds;
    std::int32_t minutes = a.minutes + b.minutes;
    std::int64_t hours = 0;
    if (seconds >= 60) {
        seconds -= 60;
        ++minutes;
    }
    if (__builtin_add_overflow(a.hours, b.hours, &hours)
        || (minutes >= 60 && __builtin_add_overflow(hours, 1, &hours)))
        return std::nullopt;
    if (minutes >= 60)
        minutes -= 60;
    return ClockResult { hours, minutes, seconds };
}

std::optional<ClockResult> differenceOf(const ClockResult &a, const ClockResult &b)
{
    ClockResult from = a;
    if (b.seconds > from.seconds) {
        from.seconds += 60;
        --from.minutes;
    }
    if (b.minutes > from.minutes) {
        from.minutes += 60;
        --from.hours;
    }
    // After the borrows this holds exactly when a is the shorter; equal durations pass.
    if (from.hours < b.hours)
        return std::nullopt;
    return ClockResult { from.hours - b.hours, from.minutes - b.minutes, from.seconds - b.seconds };
}

std::optional<ClockResult> productOf(const ClockResult &a, std::int32_t factor)
{
    // Minutes and seconds products stay below 2^38; only the hours can overflow.
    std::int64_t seconds = std::int64_t { a.seconds } * factor;
    std::int64_t minutes = std::int64_t { a.minutes } * factor + seconds / 60;
    std::int64_t hours = 0;
    if (__builtin_mul_overflow(a.hours, std::int64_t { factor }, &hours)
        || __builtin_add_overflow(hours, minutes / 60, &hours))
        return std::nullopt;
    return ClockResult { hours, static_cast<std::int32_t>(minutes % 60),
        static_cast<std::int32_t>(seconds % 60) };
}

ClockResult quotientOf(const ClockResult &a, std::int32_t divisor)
{
    // Whole hours first, then what is left of them with the minutes and seconds: that part is
    // below divisor x 3600 seconds, so nothing overflows, and its quotient is below an hour.
    const std::int64_t left = a.hours % divisor * 3600 + a.minutes * 60 + a.seconds;
    const std::int64_t rest = left / divisor;
    return { a.hours / divisor, static_cast<std::int32_t>(rest / 60),
        static_cast<std::int32_t>(rest % 60) };
}

Outcome<AddRefusal> addTimes(const TimeTriple &first, const TimeTriple &second)
{
    if (!inClockRange(first) || !inClockRange(second))
        return refusal(AddRefusal::OutOfClockRange);
    // Below 2^32 hours: the sum cannot overflow.
    return accepted<AddRefusal>(*sumOf(asResult(first), asResult(second)));
}

Outcome<SubtractRefusal> subtractTimes(const TimeTriple &first, const TimeTriple &second)
{
    if (!inClockRange(first) || !inClockRange(second))
        return refusal(SubtractRefusal::OutOfClockRange);
    if (const auto difference = differenceOf(asResult(first), asResult(second)))
        return accepted<SubtractRefusal>(*difference);
    return refusal(SubtractRefusal::SecondTimeLater);
}

Outcome<MultiplyRefusal> multiplyTime(const TimeTriple &time, std::int32_t factor)
{
    if (negative(time))
        return refusal(MultiplyRefusal::NegativeTime);
    if (factor < 0)
        return refusal(MultiplyRefusal::NegativeFactor);
    if (time.minutes > 59 || time.seconds > 59)
        return refusal(MultiplyRefusal::MinutesOrSecondsAbove59);
    // Below 2^31 hours times a factor below 2^31: the product cannot overflow.
    return accepted<MultiplyRefusal>(*productOf(asResult(time), factor));
}

Outcome<DivideRefusal> divideTime(const TimeTriple &time, std::int32_t divisor)
{
    if (negative(time))
        return refusal(DivideRefusal::NegativeTime);
    if (time.minutes > 59 || time.seconds > 59)
        return refusal(DivideRefusal::MinutesOrSecondsAbove59);
    if (divisor <= 0)
        return refusal(DivideRefusal::DivisorNotPositive);
    return accepted<DivideRefusal>(quotientOf(asResult(time), divisor));
}

} // namespace lorvane::core
