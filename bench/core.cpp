// SPDX-License-Identifier: GPL-3.0-or-later
// Google Benchmark of the core: the conversions a handler runs on each field text, the masked
// field's key handling and the four clock calculations. It reports; it checks nothing.
#include "core/clock_arithmetic.h"
#include "core/errors.h"
#include "core/integer_text.h"
#include "core/time_fields.h"
#include "core/time_mask.h"
#include "core/time_of_day.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <string_view>

using namespace lorvane::core;

namespace {

// Hides text from the optimiser, so that nothing is folded at compile time.
std::string_view opaque(std::string_view text)
{
    benchmark::DoNotOptimize(text);
    return text;
}

void TextToIntegerOf(benchmark::State &state, std::string_view text)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(TextToInteger(opaque(text)));
}
BENCHMARK_CAPTURE(TextToIntegerOf, short_decimal, "42");
BENCHMARK_CAPTURE(TextToIntegerOf, field_decimal, "12345");
BENCHMARK_CAPTURE(TextToIntegerOf, longest_negative, " -2147483647");
BENCHMARK_CAPTURE(TextToIntegerOf, hexadecimal, "$7FFFFFFF");

// The refusal path: builds the message and throws; the cost of an exception, not of parsing.
void TextToIntegerRefused(benchmark::State &state)
{
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(TextToInteger(opaque("12a")));
        } catch (const ConvertError &error) {
            benchmark::DoNotOptimize(error.what());
        }
    }
}
BENCHMARK(TextToIntegerRefused);

void IntegerToTextOf(benchmark::State &state)
{
    std::int64_t value = -2147483647;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(IntegerToText(value));
    }
}
BENCHMARK(IntegerToTextOf);

void NormalizeFieldOf(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(NormalizeField(opaque("007")));
}
BENCHMARK(NormalizeFieldOf);

void TextToTimeOf(benchmark::State &state, std::string_view text)
{
    const TimeSettings settings;
    for (auto _ : state)
        benchmark::DoNotOptimize(TextToTime(opaque(text), settings));
}
BENCHMARK_CAPTURE(TextToTimeOf, full_field, "12:34:56");
BENCHMARK_CAPTURE(TextToTimeOf, blank_hour_tens, " 8:05:00");

void TimeToTextOf(benchmark::State &state, bool twelveHour)
{
    TimeSettings settings;
    settings.twelveHour = twelveHour;
    TimeOfDay time { std::chrono::seconds(45296) };
    for (auto _ : state) {
        benchmark::DoNotOptimize(time);
        benchmark::DoNotOptimize(TimeToText(time, settings));
    }
}
BENCHMARK_CAPTURE(TimeToTextOf, twenty_four_hour, false);
BENCHMARK_CAPTURE(TimeToTextOf, twelve_hour, true);

// What the quick calculator's command runs: two field texts read, added, the sum shown.
void QuickSum(benchmark::State &state)
{
    const TimeSettings settings;
    for (auto _ : state) {
        const TimeOfDay first = TextToTime(opaque("23:45:50"), settings);
        const TimeOfDay second = TextToTime(opaque("01:20:15"), settings);
        benchmark::DoNotOptimize(TimeToText(wrappedSum(first, second), settings));
    }
}
BENCHMARK(QuickSum);

// One key: a digit typed into a field whose cursor is put back at the same cell each time.
void TimeMaskTypeDigit(benchmark::State &state)
{
    TimeMask mask;
    mask.setText("12:34:56");
    for (auto _ : state) {
        mask.setCursor(3);
        benchmark::DoNotOptimize(mask.type(U'7'));
    }
}
BENCHMARK(TimeMaskTypeDigit);

void TimeMaskBackspace(benchmark::State &state)
{
    TimeMask mask;
    mask.setText("12:34:56");
    for (auto _ : state) {
        mask.setCursor(5);
        benchmark::DoNotOptimize(mask.backspace());
    }
}
BENCHMARK(TimeMaskBackspace);

// A whole field typed: six digits from an emptied field, then its text read back.
void TimeMaskTypeField(benchmark::State &state)
{
    TimeMask mask;
    for (auto _ : state) {
        mask.setText("");
        mask.setCursor(0);
        for (const char32_t c : U"123456")
            if (c)
                mask.type(c);
        benchmark::DoNotOptimize(mask.text());
    }
    state.SetItemsProcessed(state.iterations() * 6);
}
BENCHMARK(TimeMaskTypeField);

void TimeMaskDisplayText(benchmark::State &state)
{
    TimeMask mask;
    mask.setText("12:3");
    for (auto _ : state)
        benchmark::DoNotOptimize(mask.displayText());
}
BENCHMARK(TimeMaskDisplayText);

void TimeMaskPasteWholeText(benchmark::State &state)
{
    TimeMask mask;
    for (auto _ : state) {
        mask.setCursor(0);
        benchmark::DoNotOptimize(mask.paste(opaque("23:59:58")));
    }
}
BENCHMARK(TimeMaskPasteWholeText);

TimeTriple opaque(TimeTriple time)
{
    benchmark::DoNotOptimize(time);
    return time;
}

void AddTimes(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(addTimes(opaque({ 12, 45, 50 }), opaque({ 30, 20, 15 })));
}
BENCHMARK(AddTimes);

void SubtractTimes(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(subtractTimes(opaque({ 30, 20, 15 }), opaque({ 12, 45, 50 })));
}
BENCHMARK(SubtractTimes);

void MultiplyTime(benchmark::State &state)
{
    std::int32_t factor = 2147483647;
    for (auto _ : state) {
        benchmark::DoNotOptimize(factor);
        benchmark::DoNotOptimize(multiplyTime(opaque({ 12, 45, 50 }), factor));
    }
}
BENCHMARK(MultiplyTime);

void DivideTime(benchmark::State &state)
{
    std::int32_t divisor = 7;
    for (auto _ : state) {
        benchmark::DoNotOptimize(divisor);
        benchmark::DoNotOptimize(divideTime(opaque({ 2147483647, 59, 59 }), divisor));
    }
}
BENCHMARK(DivideTime);

// What the detailed calculator's button runs: three field texts read, then one calculation.
void ReadAndAdd(benchmark::State &state)
{
    for (auto _ : state) {
        const TimeTriple first = readTimeTriple(opaque("12"), opaque("45"), opaque("50"));
        const TimeTriple second = readTimeTriple(opaque("30"), opaque("20"), opaque("15"));
        benchmark::DoNotOptimize(addTimes(first, second));
    }
}
BENCHMARK(ReadAndAdd);

} // namespace
