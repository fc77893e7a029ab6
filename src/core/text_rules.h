// SPDX-License-Identifier: GPL-3.0-or-later
// Text rules the toolkit applied to messages and hints.
#pragma once

#include <string>
#include <string_view>

namespace lorvane::core {

// Returns message with "." appended when it is not empty and its last character's
// Windows-1252 code is above 46 ('.'); any non-ASCII last character counts as above. UTF-8.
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
