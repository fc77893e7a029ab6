// SPDX-License-Identifier: GPL-3.0-or-later
// The messages of the errors that core raises, exactly as the user sees them (UTF-8).
#pragma once

#include <string>
#include <string_view>

namespace lorvane::core::msg {

// Conversion errors; "%s" stands for the whole text that failed.
inline constexpr std::string_view notATime = "'%s' n'est pas une heure correcte";
inline constexpr std::string_view notAnInteger = "'%s' n'est pas une valeur entière correcte";

// Replaces the first "%s" of pattern with value.
std::string fillIn(std::string_view pattern, std::string_view value);

// UTF-8 text with its control characters (C0, DEL, and C1 as its two bytes) written as \xNN,
// so that none reaches a terminal as a command.
std::string printable(std::string_view text);

} // namespace lorvane::core::msg
