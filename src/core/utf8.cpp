// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/utf8.h"

namespace lorvane::core {

// Decodes in one pass: the lead byte gives the sequence length, the first payload bits and the
// smallest code that length may carry, then each continuation byte adds six bits.
std::u32string decodeUtf8(std::string_view text)
{
    std::u32string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        char32_t code = 0;
        char32_t minimum = 0;
        if (lead < 0x80) {
            code = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            code = lead & 0x1F;
            minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            code = lead & 0x0F;
            minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            code = lead & 0x07;
            minimum = 0x10000;
        } else {
            out += replacementChar;
            ++i;
            continue;
        }
        // i + extra is the index of the last byte needed, so a truncated sequence fails before any
        // read past the end.
        bool valid = i + extra < text.size();
        for (std::size_t k = 1; valid && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                valid = false;
            else
                code = (code << 6) | (next & 0x3F);
        }
        // The bytes C0 80 give code 0, below the minimum 0x80, so they are refused as overlong.
        if (valid && extra
            && (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)))
            valid = false;
        if (!valid) {
            out += replacementChar;
            // Skips one byte only, so E2 41 gives replacementChar and then 'A'.
            ++i;
            continue;
        }
        out += code;
        i += extra + 1;
    }
    return out;
}

} // namespace lorvane::core
