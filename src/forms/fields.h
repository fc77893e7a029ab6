// SPDX-License-Identifier: GPL-3.0-or-later
// The steps that every calculation command takes over its hours, minutes and seconds fields.
#pragma once

#include "core/clock_arithmetic.h"
#include "core/time_fields.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

class QLineEdit;
class QWidget;

namespace lorvane::forms {

using Fields = std::vector<QLineEdit *>;

// Rewrites each field, in order, as the canonical text of its number. The first field that does
// not convert stops the pass and is told in a captioned box; nothing is passed on.
void normalizeFields(const Fields &fields, std::string_view boxText, std::string_view boxCaption);

// The unguarded re-read: throws ConvertError for a field that does not convert.
std::int32_t readIntegerField(const QLineEdit *field);
core::TimeTriple readTimeFields(
    const QLineEdit *hours, const QLineEdit *minutes, const QLineEdit *seconds);

// Shows refusal in the plain dialog (nothing without one), then writes result, seconds first, as
// decimal text.
void writeOutcomeFields(std::optional<std::string_view> refusal, const core::ClockResult &result,
    QLineEdit *hours, QLineEdit *minutes, QLineEdit *seconds);

// The same for a calculation's outcome, a refusal told in the window's own text for it.
template <typename Refusal>
void writeOutcomeFields(const core::Outcome<Refusal> &outcome,
    std::string_view (*refusalText)(Refusal), QLineEdit *hours, QLineEdit *minutes,
    QLineEdit *seconds)
{
    std::optional<std::string_view> refusal;
    if (outcome.refusal)
        refusal = refusalText(*outcome.refusal);
    writeOutcomeFields(refusal, outcome.result, hours, minutes, seconds);
}

// Names three fields for screen readers: "Heures, <of>", "Minutes, <of>", "Secondes, <of>".
void nameTimeFields(QLineEdit *hours, QLineEdit *minutes, QLineEdit *seconds, std::string_view of);

// Tells the screen reader the result that the hours, minutes and seconds fields now show, as
// one time in words ("Résultat 1 heure 2 minutes 3 secondes").
void announceResult(const Fields &fields);

// Tells the screen reader a result from a window, from its hours, minutes and seconds as
// decimal texts.
void announceResult(
    QWidget *window, const QString &hours, const QString &minutes, const QString &seconds);

// Gives a leading zero to every field whose whole text is one digit.
void padSingleDigitFields(const Fields &fields);

} // namespace lorvane::forms
