// SPDX-License-Identifier: GPL-3.0-or-later
// Conversions between field texts and whole numbers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lorvane::core {

// Reads text as a signed 32-bit integer: blanks (spaces only) first, then either an optional
// "+" or "-" and decimal digits (-2147483647..2147483647), or "$" and at most eight significant
// hexadecimal digits taken as a two's-complement pattern. Nothing may follow the digits.
// Throws ConvertError (msg::notAnInteger naming the whole text, blanks included) otherwise.
std::int32_t TextToInteger(std::string_view text);

// The shortest decimal text of value: digits without leading zeros, "-" before a negative
// value, no "+", blanks or grouping. Never throws.
std::string IntegerToText(std::int64_t value);

} // namespace lorvane::core
