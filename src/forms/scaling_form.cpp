// SPDX-License-Identifier: GPL-3.0-or-later
#include "scaling_form.h"

#include "fields.h"
#include "texts.h"
#include "toolkit/accessibility.h"
#include "toolkit/bit_btn.h"
#include "toolkit/qt_text.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace lorvane;

// Holds the steps that the multiply and divide windows share. Each window's setUp passes its
// widgets to setUpControls, which keeps them in m_controls. readOperands and finishScaling work
// from that copy, so neither may run before it. The first tidies and reads the input, the second
// tidies and announces the result.
ScalingForm::ScalingForm(QWidget *parent)
    : Form(parent)
{
    toolkit::reportAsDialog(this);
}

void ScalingForm::setUpControls(const Controls &controls, std::string_view numberName)
{
    m_controls = controls;
    toolkit::setButtonPicture(controls.action, "check", 18);
    setButtonKind(controls.cancel, toolkit::BitBtnKind::Cancel);
    forms::nameTimeFields(
        controls.hours, controls.minutes, controls.seconds, forms::msg::a11y::time);
    controls.number->setAccessibleName(toolkit::qs(numberName));
    forms::nameTimeFields(controls.resultHours, controls.resultMinutes, controls.resultSeconds,
        forms::msg::a11y::result);

    setClientArea(427, 273);
    setDefaultButton(controls.action);
    controls.hours->setFocus();

    // Copies of the labels' current texts: a label changed later would leave its description
    // behind.
    controls.hours->setAccessibleDescription(controls.timePrompt->text());
    controls.minutes->setAccessibleDescription(controls.rangeNote->text());
    controls.seconds->setAccessibleDescription(controls.rangeNote->text());
    controls.number->setAccessibleDescription(
        controls.numberPrompt->text() + QLatin1Char(' ') + controls.numberPromptEnd->text());
    toolkit::describeButtons(this);
}

ScalingForm::Operands ScalingForm::readOperands(
    std::string_view inputError, std::string_view inputErrorCaption) const
{
    const Controls &c = m_controls;
    // A field that does not convert is told in a box here but does not stop the method; the reads
    // below then throw for it.
    forms::normalizeFields(
        { c.hours, c.minutes, c.seconds, c.number }, inputError, inputErrorCaption);
    // Separate statements: the time is read, and fails, before the number.
    const core::TimeTriple time = forms::readTimeFields(c.hours, c.minutes, c.seconds);
    return { time, forms::readIntegerField(c.number) };
}

void ScalingForm::finishScaling() const
{
    const Controls &c = m_controls;
    // The number is left out: 5 minutes becomes "05", a factor of 5 stays "5". Padding precedes
    // the announcement, which reads the fields' texts.
    forms::padSingleDigitFields(
        { c.hours, c.minutes, c.seconds, c.resultHours, c.resultMinutes, c.resultSeconds });
    forms::announceResult({ c.resultHours, c.resultMinutes, c.resultSeconds });
}
