// SPDX-License-Identifier: GPL-3.0-or-later
// Rules for the texts of messages and hints: the period that ends an error message shown to the
// user, and the two parts of a hint.
#pragma once

#include <string>
#include <string_view>

namespace lorvane::core {

// Returns message (UTF-8) with "." appended, unless it is empty or already ends in a control
// character, a blank or one of !"#$%&'()*+,-. (the characters up to '.' in code order). Any
// letter, digit, other punctuation or non-ASCII character at the end gets the period.
std::string withFinalPeriod(std::string_view message);

// A hint split into its tooltip part and its status bar part.
struct HintParts
{
    std::string shortHint;
    std::string longHint;
};

// Splits hint at its first "|" (parts kept untrimmed); without "|" both parts are the whole hint.
HintParts splitHint(std::string_view hint);

} // namespace lorvane::core
