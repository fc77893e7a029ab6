// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/messages.h"

namespace lorvane::core::msg {

// Prepares texts for display with two independent functions: one puts a value into a pattern in a
// single replacement, so a "%s" inside the value stays as it is, and the other walks the bytes of
// a text and escapes its control characters.
std::string fillIn(std::string_view pattern, std::string_view value)
{
    std::string result(pattern);
    if (const auto at = pattern.find("%s"); at != std::string_view::npos)
        result.replace(at, 2, value);
    return result;
}

std::string printable(std::string_view text)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    const auto escaped = [](unsigned char byte) {
        return std::string { '\\', 'x', hex[byte >> 4], hex[byte & 0xF] };
    };
    std::string shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // Zero stands in past the end, so a final 0xC2 fails the range test below and is copied
        // unchanged.
        const unsigned char next
            = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (byte < 0x20 || byte == 0x7F) {
            shown += escaped(byte);
        } else if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) {
            // U+0080 to U+009F: terminals take some of them (U+009B) as the start of a command.
            shown += escaped(byte) + escaped(next);
            // Both bytes of the pair are already written; without this step the second would be
            // copied raw as well.
            ++i;
        } else {
            shown += text[i];
        }
    }
    return shown;
}

} // namespace lorvane::core::msg
