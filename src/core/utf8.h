// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace lorvane::core {

// The character that stands for a malformed byte.
inline constexpr char32_t replacementChar = U'\uFFFD';

// Decodes UTF-8 text into code points; each malformed byte (a stray continuation byte, a
// truncated or overlong sequence, a surrogate, a value above U+10FFFF) becomes replacementChar.
// Never throws.
std::u32string decodeUtf8(std::string_view text);

} // namespace lorvane::core
