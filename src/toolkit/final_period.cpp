// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/final_period.h"

namespace lorvane::toolkit {

std::string withFinalPeriod(std::string_view message)
{
    std::string result(message);
    if (message.empty())
        return result;
    // In UTF-8 a byte >= 0x80 only occurs inside a non-ASCII character, so the last byte
    // alone tells whether the last character is ASCII, and which one.
    constexpr unsigned char period = '.';
    if (static_cast<unsigned char>(message.back()) > period)
        result += '.';
    return result;
}

} // namespace lorvane::toolkit
