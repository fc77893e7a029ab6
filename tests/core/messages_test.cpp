// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/messages.h"

#include <gtest/gtest.h>

namespace lorvane::core {
namespace {

TEST(FillIn, ReplacesOnlyTheFirstPlaceholderWithTheLiteralValue)
{
    EXPECT_EQ(msg::fillIn(msg::notATime, "  :  :  "), "'  :  :  ' n'est pas une heure correcte");
    EXPECT_EQ(msg::fillIn("%s et %s", "a"), "a et %s");
    EXPECT_EQ(msg::fillIn("<%s>", "%s%s"), "<%s%s>");
    EXPECT_EQ(msg::fillIn("<%s>", ""), "<>");
    EXPECT_EQ(msg::fillIn("sans trou", "x"), "sans trou");
}

} // namespace
} // namespace lorvane::core
