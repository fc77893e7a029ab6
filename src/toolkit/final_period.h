// SPDX-License-Identifier: GPL-3.0-or-later
// The period that ends an error message as the default error display shows it.
#pragma once

#include <string>
#include <string_view>

namespace lorvane::toolkit {

// Returns message (UTF-8) with "." appended, unless it is empty or already ends in a control
// character, a blank or one of !"#$%&'()*+,-. (the characters up to '.' in code order). Any
// letter, digit, other punctuation or non-ASCII character at the end gets the period.
std::string withFinalPeriod(std::string_view message);

} // namespace lorvane::toolkit
