// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text_rules.h"

#include "core/messages.h"

namespace lorvane::core {

namespace msg {

std::string fillIn(std::string_view pattern, std::string_view value)
{
    std::string result(pattern);
    if (const auto at = pattern.find("%s"); at != std::string_view::npos)
        result.replace(at, 2, value);
    return result;
}

} // namespace msg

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

HintParts splitHint(std::string_view hint)
{
    const auto bar = hint.find('|');
    if (bar == std::string_view::npos)
        return { std::string(hint), std::string(hint) };
    return { std::string(hint.substr(0, bar)), std::string(hint.substr(bar + 1)) };
}

} // namespace lorvane::core
