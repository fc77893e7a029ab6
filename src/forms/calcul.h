// SPDX-License-Identifier: GPL-3.0-or-later
// The calculations of the command line (lorvane --calcul): no window, no display.
#pragma once

#include "core/time_expression.h"

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

// What the command line asks to calculate.
struct CalculRequest
{
    std::string expression; // UTF-8; "-" reads one expression a line from the input
    bool timesOfDay = false; // two times of day, not durations
    bool decimalHours = false; // the result in hours with two decimals
};

// Prints the value of request's expression on out, or its refusal on err; from the input, one
// line each, blank lines skipped. decimalPoint stands between whole hours and hundredths.
// Returns the exit status: 1 when any expression was refused, else 0.
int runCalcul(const CalculRequest &request, std::istream &in, std::ostream &out, std::ostream &err,
    std::string_view decimalPoint);

// The refusal of expression as printed, its last line ended; line is the line of the input it
// was read from, or 0 for an expression given on the command line.
std::string calculRefusal(
    std::string_view expression, const lorvane::core::ExpressionError &error, std::size_t line);
