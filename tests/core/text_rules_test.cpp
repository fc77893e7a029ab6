// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/messages.h"
#include "core/text_rules.h"

#include <gtest/gtest.h>

namespace lorvane::core {
namespace {

// Checks three text rules: filling a message's placeholder, ending a message with a period, and
// splitting a hint in two. Each result is compared byte for byte, so blanks and accents count.
TEST(FillIn, ReplacesOnlyTheFirstPlaceholderWithTheLiteralValue)
{
    EXPECT_EQ(msg::fillIn(msg::notATime, "  :  :  "), "'  :  :  ' n'est pas une heure correcte");
    EXPECT_EQ(msg::fillIn("%s et %s", "a"), "a et %s");
    EXPECT_EQ(msg::fillIn("<%s>", "%s%s"), "<%s%s>");
    EXPECT_EQ(msg::fillIn("<%s>", ""), "<>");
    EXPECT_EQ(msg::fillIn("sans trou", "x"), "sans trou");
}

TEST(WithFinalPeriod, AddsAPeriodOnlyAfterACharacterAbovePeriod)
{
    struct Case
    {
        std::string_view message;
        std::string_view expected;
    };
    // The numbers are codes of the last character; the period is 46, and only a code above it gets
    // a period added. For "arrivée" the last byte is plain "e", but "»" ends in byte 187, which
    // must be compared unsigned: as a signed char it would be negative and get no period.
    const Case cases[] = {
        { "", "" },
        { "fin ", "fin " }, // 32
        { "fin\t", "fin\t" }, // control character
        { "fin!", "fin!" }, // 33
        { "fin-", "fin-" }, // 45
        { "fin.", "fin." }, // 46
        { "a/b", "a/b." }, // 47
        { "fin:", "fin:." }, // 58
        { "fin7", "fin7." },
        { "fin", "fin." },
        { "arrivée", "arrivée." }, // two-byte UTF-8
        { "« fin »", "« fin »." },
        { "Valeur d'entrée incorrecte. Utiliser Echap pour abandonner les modifications",
            "Valeur d'entrée incorrecte. Utiliser Echap pour abandonner les modifications." },
        { "La saisie ne constitue pas un format d'heure  reconnu.",
            "La saisie ne constitue pas un format d'heure  reconnu." },
    };
    for (const auto &c : cases)
        EXPECT_EQ(withFinalPeriod(c.message), c.expected) << '"' << c.message << '"';
}

TEST(SplitHint, SplitsAtTheFirstBarWithoutTrimming)
{
    struct Case
    {
        std::string_view hint;
        std::string_view shortHint;
        std::string_view longHint;
    };
    // Without a bar the whole hint serves as both parts. With one, either part may be empty, and
    // later bars belong to the long part: "a|b|c" gives "a" and "b|c".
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
} // namespace lorvane::core
