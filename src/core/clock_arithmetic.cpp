// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/clock_arithmetic.h"

namespace lorvane::core {
namespace {

template <typename Refusal> Outcome<Refusal> refusal(Refusal why)
{
    return { why, ClockResult {} };
}

ClockResult accepted(std::int64_t hours, std::int64_t minutes, std::int64_t seconds)
{
    return { hours, static_cast<std::int32_t>(minutes), static_cast<std::int32_t>(seconds) };
}

} // namespace

Outcome<AddRefusal> addTimes(const TimeTriple &first, const TimeTriple &second)
{
    if (!inClockRange(first) || !inClockRange(second))
        return refusal(AddRefusal::OutOfClockRange);
    // Within the clock range one carry each is enough: seconds <= 118, minutes <= 119.
    std::int64_t seconds = first.seconds + second.seconds;
    std::int64_t minutes = first.minutes + second.minutes;
    std::int64_t hours = std::int64_t { first.hours } + second.hours;
    if (seconds >= 60) {
        seconds -= 60;
        ++minutes;
    }
    if (minutes >= 60) {
        minutes -= 60;
        ++hours;
    }
    return { std::nullopt, accepted(hours, minutes, seconds) };
}

Outcome<SubtractRefusal> subtractTimes(const TimeTriple &first, const TimeTriple &second)
{
    if (!inClockRange(first) || !inClockRange(second))
        return refusal(SubtractRefusal::OutOfClockRange);
    TimeTriple from = first;
    if (second.seconds > from.seconds) {
        from.seconds += 60;
        --from.minutes;
    }
    if (second.minutes > from.minutes) {
        from.minutes += 60;
        --from.hours;
    }
    // After the borrows this holds exactly when first is the shorter time; equal times pass.
    if (from.hours < second.hours)
        return refusal(SubtractRefusal::SecondTimeLater);
    return { std::nullopt,
        accepted(from.hours - second.hours, from.minutes - second.minutes,
            from.seconds - second.seconds) };
}

Outcome<MultiplyRefusal> multiplyTime(const TimeTriple &time, std::int32_t factor)
{
    if (time.hours < 0 || time.minutes < 0 || time.seconds < 0)
        return refusal(MultiplyRefusal::NegativeTime);
    if (factor < 0)
        return refusal(MultiplyRefusal::NegativeFactor);
    if (time.minutes > 59 || time.seconds > 59)
        return refusal(MultiplyRefusal::MinutesOrSecondsAbove59);
    // Each product is below 2^62 and the carries are small, so nothing overflows.
    std::int64_t seconds = std::int64_t { time.seconds } * factor;
    std::int64_t minutes = std::int64_t { time.minutes } * factor;
    std::int64_t hours = std::int64_t { time.hours } * factor;
    minutes += seconds / 60;
    seconds %= 60;
    hours += minutes / 60;
    minutes %= 60;
    return { std::nullopt, accepted(hours, minutes, seconds) };
}

Outcome<DivideRefusal> divideTime(const TimeTriple &time, std::int32_t divisor)
{
    if (time.hours < 0 || time.minutes < 0 || time.seconds < 0)
        return refusal(DivideRefusal::NegativeTime);
    if (time.minutes > 59 || time.seconds > 59)
        return refusal(DivideRefusal::MinutesOrSecondsAbove59);
    if (divisor <= 0)
        return refusal(DivideRefusal::DivisorNotPositive);
    const std::int64_t total
        = std::int64_t { time.hours } * 3600 + time.minutes * 60 + time.seconds;
    const std::int64_t quotient = total / divisor;
    return { std::nullopt, accepted(quotient / 3600, quotient / 60 % 60, quotient % 60) };
}

} // namespace lorvane::core
