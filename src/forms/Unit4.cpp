// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit4.h"
#include "ui_Unit4.h"

#include "texts.h"
#include "toolkit/guard.h"
#include "toolkit/qt_text.h"
#include "toolkit/texts.h"

using namespace lorvane;
using lorvane::toolkit::qs;
namespace msg = forms::msg::form4;

// Sets up the multiply window and ties its action button to the calculation. The constructor
// passes setUp to buildContents; setUp creates the widgets, gives them their texts and hands them
// to ScalingForm. A click then gives core::multiplyTime and the refusal texts to the inherited
// runScaling.
TForm4 *Form4 = nullptr;

namespace {

// This window's words for why a multiplication refused. Past the switch, only a value that names
// no refusal.
std::string_view refusalText(core::MultiplyRefusal refusal)
{
    switch (refusal) {
    case core::MultiplyRefusal::NegativeTime:
        return msg::negativeTime;
    case core::MultiplyRefusal::NegativeFactor:
        return msg::negativeFactor;
    case core::MultiplyRefusal::MinutesOrSecondsAbove59:
        return msg::above59;
    }
    return toolkit::msg::unknownError;
}

} // namespace

TForm4::TForm4(QWidget *parent)
    : ScalingForm(parent)
    , ui(std::make_unique<Ui::TForm4>())
{
    // Under Form::BuildLater, as Forms creates this window, setUp waits until the controls are
    // first needed; until then the widget pointers in ui are not set.
    buildContents([this] { setUp(); });
}

void TForm4::setUp()
{
    ui->setupUi(this);
    setWindowTitle(qs(msg::caption));
    ui->Label1->setText(qs(msg::label1));
    for (QLabel *colon : { ui->Label2, ui->Label3, ui->Label7, ui->Label8 })
        colon->setText(qs(msg::colon));
    ui->Label4->setText(qs(msg::label4));
    ui->Label5->setText(qs(msg::label5));
    ui->Label6->setText(qs(msg::label6));
    ui->Label9->setText(qs(msg::label9));
    ui->BitBtn1->setText(qs(msg::bitBtn1));
    // Comes after the labels have their texts, since setUpControls copies the prompts into
    // accessible descriptions.
    setUpControls({ ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4, ui->Edit5, ui->Edit6, ui->Edit7,
                      ui->BitBtn1, ui->BitBtn2, ui->Label1, ui->Label4, ui->Label5, ui->Label9 },
        forms::msg::a11y::factor);

    toolkit::connectHandler(ui->BitBtn1, &QPushButton::clicked, this, &TForm4::BitBtn1Click);
}

TForm4::~TForm4() = default;

void TForm4::BitBtn1Click()
{
    runScaling(core::multiplyTime, refusalText, msg::inputError, msg::inputErrorCaption);
}
