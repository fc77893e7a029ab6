// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/messages.h"

namespace lorvane::core::msg {

std::string fillIn(std::string_view pattern, std::string_view value)
{
    std::string result(pattern);
    if (const auto at = pattern.find("%s"); at != std::string_view::npos)
        result.replace(at, 2, value);
    return result;
}

} // namespace lorvane::core::msg
