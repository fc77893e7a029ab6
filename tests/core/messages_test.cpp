// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/messages.h"

#include <gtest/gtest.h>

namespace lorvane::core {
namespace {

// Checks how a value is put into a message and how control characters are made visible. A value
// that itself holds "%s" must come out as it is.
TEST(FillIn, ReplacesOnlyTheFirstPlaceholderWithTheLiteralValue)
{
    EXPECT_EQ(msg::fillIn(msg::notATime, "  :  :  "), "'  :  :  ' n'est pas une heure correcte");
    EXPECT_EQ(msg::fillIn("%s et %s", "a"), "a et %s");
    EXPECT_EQ(msg::fillIn("<%s>", "%s%s"), "<%s%s>");
    EXPECT_EQ(msg::fillIn("<%s>", ""), "<>");
    EXPECT_EQ(msg::fillIn("sans trou", "x"), "sans trou");
}

TEST(Printable, WritesControlCharactersAsTheirBytes)
{
    EXPECT_EQ(msg::printable("--verbose"), "--verbose");
    EXPECT_EQ(msg::printable("--\x1b[31mRED"), "--\\x1B[31mRED");
    // The length is given because the text holds a NUL, which would otherwise end it after "a".
    EXPECT_EQ(msg::printable(std::string("a\0b\t\n\x7f", 6)), "a\\x00b\\x09\\x0A\\x7F");
    // C1 controls as their two bytes; other characters, é or €, as they are.
    EXPECT_EQ(msg::printable("\xc2\x9b"
                             "31m \xc2\x80 \xc2\x9f"),
        "\\xC2\\x9B31m \\xC2\\x80 \\xC2\\x9F");
    // U+00A0 comes just after the C1 range, so it stays.
    EXPECT_EQ(msg::printable("\xc2\xa0é€\\x1B"), "\xc2\xa0é€\\x1B");
    EXPECT_EQ(msg::printable("fin \xc2"), "fin \xc2");
}

} // namespace
} // namespace lorvane::core
