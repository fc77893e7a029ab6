// SPDX-License-Identifier: GPL-3.0-or-later
// The four calculations on hours, minutes and seconds, each with its own checks in its order.
//
// A handler reads its fields into TimeTriple values (and a whole number), calls one of these
// functions, shows its own text for outcome.refusal in the plain message dialog when
// outcome.refused(), then writes outcome.result in every case: after a refusal it is 0, 0, 0.
#pragma once

#include "core/time_fields.h"

#include <cstdint>
#include <optional>

namespace lorvane::core {

// A duration as written to the result fields; minutes and seconds in 0..59, hours exact.
struct ClockResult
{
    std::int64_t hours = 0;
    std::int32_t minutes = 0;
    std::int32_t seconds = 0;
    bool operator==(const ClockResult &) const = default;
};

// Why each calculation refused its operands: the first of its checks that failed. Each has its
// own, so that a window's switch over them names every case and no other.
enum class AddRefusal {
    OutOfClockRange, // a time with negative hours, or minutes or seconds outside 0..59
};
enum class SubtractRefusal {
    OutOfClockRange, // a time with negative hours, or minutes or seconds outside 0..59
    SecondTimeLater, // the first time is the shorter
};
enum class MultiplyRefusal {
    NegativeTime, // a negative hours, minutes or seconds field
    NegativeFactor, // a factor below 0
    MinutesOrSecondsAbove59, // minutes or seconds above 59
};
enum class DivideRefusal {
    NegativeTime, // a negative hours, minutes or seconds field
    MinutesOrSecondsAbove59, // minutes or seconds above 59
    DivisorNotPositive, // a divisor of 0 or less
};

// What a calculation gives: why it refused, or nothing, and the result to write (0, 0, 0 when
// refused).
template <typename Refusal> struct Outcome
{
    std::optional<Refusal> refusal;
    ClockResult result;
    bool refused() const { return refusal.has_value(); }
    bool operator==(const Outcome &) const = default;
};

// a + b with carry, both with minutes and seconds in 0..59 and hours >= 0; nothing when the
// hours pass 64 bits. Never throws.
std::optional<ClockResult> sumOf(const ClockResult &a, const ClockResult &b);

// a - b with borrow, both as for sumOf; nothing when a is the shorter. Never throws.
std::optional<ClockResult> differenceOf(const ClockResult &a, const ClockResult &b);

// a x factor with carry, a as for sumOf and factor >= 0; nothing when the hours pass 64 bits.
// Never throws.
std::optional<ClockResult> productOf(const ClockResult &a, std::int32_t factor);

// The whole seconds of a / divisor (the remainder below one second dropped), a as for sumOf and
// divisor >= 1. Exact for any hours. Never throws.
ClockResult quotientOf(const ClockResult &a, std::int32_t divisor);

// first + second with carry, hours unbounded (64 bits). Refuses with OutOfClockRange unless
// both are inClockRange. Never throws.
Outcome<AddRefusal> addTimes(const TimeTriple &first, const TimeTriple &second);

// first - second with borrow. Refuses with OutOfClockRange unless both are inClockRange, then
// with SecondTimeLater when first is the shorter. Never throws.
Outcome<SubtractRefusal> subtractTimes(const TimeTriple &first, const TimeTriple &second);

// time x factor, exact in 64 bits, with carry. Checks in this order: NegativeTime,
// NegativeFactor, MinutesOrSecondsAbove59. A factor of 0 is accepted. Never throws.
Outcome<MultiplyRefusal> multiplyTime(const TimeTriple &time, std::int32_t factor);

// The whole seconds of time / divisor (the remainder below one second dropped), split into
// hours, minutes and seconds. Checks in this order: NegativeTime, MinutesOrSecondsAbove59,
// DivisorNotPositive. Never throws.
Outcome<DivideRefusal> divideTime(const TimeTriple &time, std::int32_t divisor);

} // namespace lorvane::core
