// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/clock_arithmetic.h"
#include "fields.h"
#include "toolkit/form.h"

#include <cstdint>
#include <string_view>

class QLabel;
class QLineEdit;
class QPushButton;

// What the multiply and divide windows share: a time in three fields, a whole number, one
// action that scales the time by the number, the result in three read-only fields, and a cancel
// button.
class ScalingForm : public lorvane::toolkit::Form
{
    Q_OBJECT

protected:
    struct Controls
    {
        QLineEdit *hours;
        QLineEdit *minutes;
        QLineEdit *seconds;
        QLineEdit *number;
        QLineEdit *resultHours;
        QLineEdit *resultMinutes;
        QLineEdit *resultSeconds;
        QPushButton *action;
        QPushButton *cancel;
        // The labels whose texts describe the fields to screen readers, set beforehand.
        QLabel *timePrompt;
        QLabel *numberPrompt;
        QLabel *numberPromptEnd;
        QLabel *rangeNote;
    };

    // Reported to screen readers as a dialog.
    explicit ScalingForm(QWidget *parent = nullptr);

    // Gives the controls their pictures, kinds, and screen-reader names (numberName for the
    // number) and descriptions (the prompts and the range note), sizes the window, makes the action
    // the default button and puts the focus on the hours.
    void setUpControls(const Controls &controls, std::string_view numberName);

    // The action's steps: the time and the number normalised (the first field that does not
    // convert is told in a captioned box of inputError and inputErrorCaption), read again
    // unguarded, scaled, the outcome shown (a refusal in the window's words) and written, then
    // single digits zero-filled.
    template <typename Refusal>
    void runScaling(
        lorvane::core::Outcome<Refusal> (*scale)(const lorvane::core::TimeTriple &, std::int32_t),
        std::string_view (*refusalText)(Refusal), std::string_view inputError,
        std::string_view inputErrorCaption) const
    {
        const Operands operands = readOperands(inputError, inputErrorCaption);
        const Controls &c = m_controls;
        lorvane::forms::writeOutcomeFields(scale(operands.time, operands.number), refusalText,
            c.resultHours, c.resultMinutes, c.resultSeconds);
        finishScaling();
    }

private:
    struct Operands
    {
        lorvane::core::TimeTriple time;
        std::int32_t number;
    };
    // The first steps of runScaling: the fields normalised, then read again unguarded.
    Operands readOperands(std::string_view inputError, std::string_view inputErrorCaption) const;
    // Its last steps: single digits zero-filled, the result announced.
    void finishScaling() const;

    Controls m_controls {};
};
