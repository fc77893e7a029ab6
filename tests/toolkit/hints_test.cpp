// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/hints.h"

#include <gtest/gtest.h>

namespace lorvane::toolkit {
namespace {

// Checks that splitHint cuts a hint into a short and a long part at the first '|', dropping that
// bar but keeping the spaces around it. Later bars stay in the long part, so "a|b|c" gives "a" and
// "b|c".
TEST(SplitHint, SplitsAtTheFirstBarWithoutTrimming)
{
    struct Case
    {
        std::string_view hint;
        std::string_view shortHint;
        std::string_view longHint;
    };
    // Without a bar both parts are the whole hint; with one, either part may be empty.
    const Case cases[] = {
        { "", "", "" },
        { "Additionne | Aditionne les deux heures", "Additionne ", " Aditionne les deux heures" },
        { "Aide", "Aide", "Aide" },
        { "|long", "", "long" },
        { "court|", "court", "" },
        { "a|b|c", "a", "b|c" },
        { "|", "", "" },
    };
    for (const auto &c : cases) {
        const auto parts = splitHint(c.hint);
        EXPECT_EQ(parts.shortHint, c.shortHint) << '"' << c.hint << '"';
        EXPECT_EQ(parts.longHint, c.longHint) << '"' << c.hint << '"';
    }
}

} // namespace
} // namespace lorvane::toolkit
