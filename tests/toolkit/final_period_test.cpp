// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/final_period.h"

#include <gtest/gtest.h>

namespace lorvane::toolkit {
namespace {

// Pins the edge of withFinalPeriod: a message gets a period only when its last character has a
// code above 46, so '/' (47) is the first to get one. Spaces, tabs, '!' and '-' fall below and
// leave the message as it was, and an empty message stays empty.
TEST(WithFinalPeriod, AddsAPeriodOnlyAfterACharacterAbovePeriod)
{
    struct Case
    {
        std::string_view message;
        std::string_view expected;
    };
    // The row ending in » is a check on signedness: its last UTF-8 byte is 0xBB, 187 unsigned but
    // negative in a signed char, and it must still count as above 46.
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

} // namespace
} // namespace lorvane::toolkit
