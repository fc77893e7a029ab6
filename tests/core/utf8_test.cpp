// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/utf8.h"

#include <gtest/gtest.h>

namespace lorvane::core {
namespace {

// Checks that decodeUtf8() turns well-formed sequences of one to four bytes into their code points
// and puts one replacement character for each byte that belongs to no valid sequence.
TEST(DecodeUtf8, ReadsEachLengthAndReplacesEachMalformedByte)
{
    constexpr char32_t bad = replacementChar;
    struct Case
    {
        const char *what;
        std::string_view text;
        std::u32string codes;
    };
    // The bad rows have plausible bit patterns: C0 BA would be ":" in two bytes, ED A0 80 would be
    // U+D800 and F4 90 80 80 would be U+110000. Each of their bytes is replaced separately.
    const Case cases[] = {
        { "empty", "", U"" },
        { "one to four bytes", "a\xC2\xB7\xE2\x88\xB6\xF0\x9F\x95\x91",
            U"a\u00B7\u2236\U0001F551" },
        { "a stray continuation byte",
            "1\x80"
            "2",
            { U'1', bad, U'2' } },
        { "a truncated sequence, each byte", "\xE2\x88", { bad, bad } },
        { "a lead byte before ASCII", "\xC2:", { bad, U':' } },
        { "an overlong form", "\xC0\xBA", { bad, bad } },
        { "a surrogate", "\xED\xA0\x80", { bad, bad, bad } },
        { "above U+10FFFF", "\xF4\x90\x80\x80", { bad, bad, bad, bad } },
        { "a byte no sequence starts with", "\xFF:", { bad, U':' } },
    };
    for (const auto &c : cases)
        EXPECT_EQ(decodeUtf8(c.text), c.codes) << c.what;
}

} // namespace
} // namespace lorvane::core
