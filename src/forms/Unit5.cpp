// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit5.h"
#include "ui_Unit5.h"

#include "texts.h"
#include "toolkit/guard.h"
#include "toolkit/qt_text.h"
#include "toolkit/texts.h"

using namespace lorvane;
using lorvane::toolkit::qs;
namespace msg = forms::msg::form5;

// Sets up the divide window in the same steps as the multiply window, with its own texts and
// core::divideTime as the calculation. The widgets exist only once setUp has run, and ScalingForm
// works on them through the list that setUp passes to it.
TForm5 *Form5 = nullptr;

namespace {

// This window's words for why a division refused. Past the switch, only a value that names no
// refusal.
std::string_view refusalText(core::DivideRefusal refusal)
{
    // No default case, so that a compiler can warn when a new refusal has no text here.
    switch (refusal) {
    case core::DivideRefusal::NegativeTime:
        return msg::negativeTime;
    case core::DivideRefusal::MinutesOrSecondsAbove59:
        return msg::outOfRange;
    case core::DivideRefusal::DivisorNotPositive:
        return msg::divisorNotPositive;
    }
    return toolkit::msg::unknownError;
}

} // namespace

TForm5::TForm5(QWidget *parent)
    : ScalingForm(parent)
    , ui(std::make_unique<Ui::TForm5>())
{
    buildContents([this] { setUp(); });
}

void TForm5::setUp()
{
    // Creates the widgets, so it must precede every other use of ui's members.
    ui->setupUi(this);
    setWindowTitle(qs(msg::caption));
    ui->Label1->setText(qs(msg::label1));
    for (QLabel *colon : { ui->Label6, ui->Label7, ui->Label8, ui->Label9 })
        colon->setText(qs(msg::colon));
    ui->Label2->setText(qs(msg::label2));
    ui->Label3->setText(qs(msg::label3));
    ui->Label4->setText(qs(msg::label4));
    ui->Label5->setText(qs(msg::label5));
    ui->BitBtn1->setText(qs(msg::bitBtn1));
    // The list is matched by position: two fields swapped here would still compile, but the base
    // class would take one for the other.
    setUpControls({ ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4, ui->Edit5, ui->Edit6, ui->Edit7,
                      ui->BitBtn1, ui->BitBtn2, ui->Label1, ui->Label2, ui->Label3, ui->Label5 },
        forms::msg::a11y::divisor);

    toolkit::connectHandler(ui->BitBtn1, &QPushButton::clicked, this, &TForm5::BitBtn1Click);
}

// Defined in this file because ui_Unit5.h makes Ui::TForm5 complete, which unique_ptr needs to
// delete it.
TForm5::~TForm5() = default;

void TForm5::BitBtn1Click()
{
    runScaling(core::divideTime, refusalText, msg::inputError, msg::inputErrorCaption);
}
