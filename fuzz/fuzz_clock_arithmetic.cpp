// SPDX-License-Identifier: GPL-3.0-or-later
// The four clock calculations against 128-bit reference arithmetic on total seconds, with
// their checks made in the order each window gives.
#include "fuzz_input.h"

#include "core/clock_arithmetic.h"

#include <climits>
#include <string>

using namespace lorvane;
using fuzz::require;

namespace {

// Turns the fuzzer's bytes into two times and one whole number, works out what each of the four
// core calculations should give, and aborts at the first disagreement. An expected outcome is
// either a refusal or a value taken through total() into seconds and back through split(), and
// check() then holds it against the core outcome. Nothing is kept between runs, so the same bytes
// give the same operands again.
__extension__ typedef __int128 Wide; // a GCC and clang extension, hence the marker

// Small values near the clock limits, values near the 32-bit limits, or any 32 bits.
std::int32_t number(fuzz::Input &input)
{
    // Case 0 gives -3 to 60, just past both ends of the range 0 to 59. Once the input has run out
    // each byte is 0, so further numbers are -3.
    const std::uint8_t kind = input.byte();
    switch (kind % 4) {
    case 0:
        return kind / 4 - 3;
    case 1:
        return INT32_MAX - kind / 4 % 8;
    case 2:
        return INT32_MIN + kind / 4 % 8;
    default:
        return input.raw<std::int32_t>();
    }
}

Wide total(const core::TimeTriple &t)
{
    // Widened before the multiplication: 2147483647 hours times 3600 no longer fits 32 bits.
    return Wide { t.hours } * 3600 + Wide { t.minutes } * 60 + t.seconds;
}

bool referenceInClockRange(const core::TimeTriple &t)
{
    return t.hours >= 0 && t.minutes >= 0 && t.minutes <= 59 && t.seconds >= 0 && t.seconds <= 59;
}

template <typename Refusal> core::Outcome<Refusal> refused(Refusal why)
{
    // The result stays at its default value. check() compares results too, so a refusing
    // calculation must also leave its result at the default.
    return { why, {} };
}

// A non-negative number of seconds split into hours, minutes and seconds, as any calculation's
// outcome.
struct Split
{
    core::ClockResult result;
    // Lets one split() result be assigned to the outcome of any of the four calculations, whose
    // refusal types differ.
    template <typename Refusal> operator core::Outcome<Refusal>() const
    {
        return { std::nullopt, result };
    }
};

Split split(Wide seconds)
{
    // The largest product, about 1.66e22 seconds, is beyond 64 bits, but its 4.6e18 hours still
    // fit the field.
    require(seconds >= 0 && seconds / 3600 <= INT64_MAX, "reference result fits the hours field");
    return { { static_cast<std::int64_t>(seconds / 3600),
        static_cast<std::int32_t>(seconds / 60 % 60), static_cast<std::int32_t>(seconds % 60) } };
}

std::string shown(const core::TimeTriple &t)
{
    return std::to_string(t.hours) + ':' + std::to_string(t.minutes) + ':'
        + std::to_string(t.seconds);
}

template <typename Refusal>
void check(const core::Outcome<Refusal> &actual, const core::Outcome<Refusal> &expected,
    const char *what, const std::string &operands)
{
    require(actual.refusal == expected.refusal, what, operands + " refusal");
    require(actual.result == expected.result, what, operands + " result");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::Input input(data, size);
    core::TimeTriple a;
    core::TimeTriple b;
    for (auto *field : { &a.hours, &a.minutes, &a.seconds, &b.hours, &b.minutes, &b.seconds })
        *field = number(input);
    const std::int32_t n = number(input);
    const std::string operands = shown(a) + ", " + shown(b) + ", " + std::to_string(n);
    using core::AddRefusal;
    using core::DivideRefusal;
    using core::MultiplyRefusal;
    using core::SubtractRefusal;

    // The range refusal stands unless both times pass, so it comes before the comparison of the
    // two times.
    core::Outcome<AddRefusal> sum = refused(AddRefusal::OutOfClockRange);
    core::Outcome<SubtractRefusal> difference = refused(SubtractRefusal::OutOfClockRange);
    if (referenceInClockRange(a) && referenceInClockRange(b)) {
        sum = split(total(a) + total(b));
        // Equal times are not refused; their difference is 0:00:00.
        if (total(a) < total(b))
            difference = refused(SubtractRefusal::SecondTimeLater);
        else
            difference = split(total(a) - total(b));
    }
    check(core::addTimes(a, b), sum, "addTimes", operands);
    check(core::subtractTimes(a, b), difference, "subtractTimes", operands);

    const bool negative = a.hours < 0 || a.minutes < 0 || a.seconds < 0;
    const bool above59 = a.minutes > 59 || a.seconds > 59;

    // The order of the checks is part of what is tested: 1:60:00 with n = -1 is refused here for
    // the factor, but by the division below for its minutes.
    core::Outcome<MultiplyRefusal> product;
    if (negative)
        product = refused(MultiplyRefusal::NegativeTime);
    else if (n < 0)
        product = refused(MultiplyRefusal::NegativeFactor);
    else if (above59)
        product = refused(MultiplyRefusal::MinutesOrSecondsAbove59);
    else
        product = split(total(a) * n);
    check(core::multiplyTime(a, n), product, "multiplyTime", operands);

    core::Outcome<DivideRefusal> quotient;
    if (negative)
        quotient = refused(DivideRefusal::NegativeTime);
    else if (above59)
        quotient = refused(DivideRefusal::MinutesOrSecondsAbove59);
    else if (n <= 0)
        quotient = refused(DivideRefusal::DivisorNotPositive);
    else
        quotient = split(total(a) / n);
    check(core::divideTime(a, n), quotient, "divideTime", operands);
    return 0;
}
