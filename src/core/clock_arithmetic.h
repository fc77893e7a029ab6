// SPDX-License-Identifier: GPL-3.0-or-later
// The four calculations on hours, minutes and seconds, each with its window's checks.
//
// A handler reads its fields into TimeTriple values (and a whole number), calls one of these
// functions, shows outcome.refusal in the plain message dialog when outcome.refused(), then
// writes outcome.result in every case: after a refusal it is 0, 0, 0.
#pragma once

#include "core/time_fields.h"

#include <cstdint>
#include <string_view>

namespace lorvane::core {

// A duration as written to the result fields; minutes and seconds in 0..59, hours exact.
struct ClockResult
{
    std::int64_t hours = 0;
    std::int32_t minutes = 0;
    std::int32_t seconds = 0;
    bool operator==(const ClockResult &) const = default;
};

// What a calculation gives: the refusal text of the first check that failed, or none, and
// the result to write (0, 0, 0 when refused).
struct Outcome
{
    std::string_view refusal; // empty, or one of the msg:: texts named below
    ClockResult result;
    bool refused() const { return !refusal.empty(); }
    bool operator==(const Outcome &) const = default;
};

// first + second with carry, hours unbounded (64 bits). Refuses with msg::form3::rangeError
// unless both are InClockRange. Never throws.
Outcome addTimes(const TimeTriple &first, const TimeTriple &second);

// first - second with borrow. Refuses with msg::form3::rangeError unless both are
// InClockRange, then with msg::form3::orderError when first is the shorter. Never throws.
Outcome subtractTimes(const TimeTriple &first, const TimeTriple &second);

// time x factor, exact in 64 bits, with carry. Checks in this order: a negative field
// (msg::form4::negativeTime), a negative factor (msg::form4::negativeFactor), minutes or
// seconds above 59 (msg::form4::above59). A factor of 0 is accepted. Never throws.
Outcome multiplyTime(const TimeTriple &time, std::int32_t factor);

// The whole seconds of time / divisor (the remainder below one second dropped), split into
// hours, minutes and seconds. Checks in this order: a negative field (msg::form5::negativeTime),
// minutes or seconds above 59 (msg::form5::outOfRange), a divisor of 0 or less
// (msg::form5::divisorNotPositive). Never throws.
Outcome divideTime(const TimeTriple &time, std::int32_t divisor);

} // namespace lorvane::core
