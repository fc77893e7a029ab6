// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit5.h"
#include "ui_Unit5.h"

#include "core/messages.h"
#include "toolkit/bit_btn.h"
#include "toolkit/fields.h"
#include "toolkit/guard.h"
#include "toolkit/qt_text.h"

using namespace lorvane;
using lorvane::toolkit::qs;
namespace msg = core::msg::form5;

TForm5 *Form5 = nullptr;

TForm5::TForm5(QWidget *parent)
    : Form(parent)
    , ui(std::make_unique<Ui::TForm5>())
{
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
    toolkit::setPicture(ui->BitBtn1, "check", 18);
    setKind(ui->BitBtn2, toolkit::BitBtnKind::Cancel);
    toolkit::nameTimeFields(ui->Edit1, ui->Edit2, ui->Edit3, core::msg::a11y::time);
    ui->Edit4->setAccessibleName(qs(core::msg::a11y::divisor));
    toolkit::nameTimeFields(ui->Edit5, ui->Edit6, ui->Edit7, core::msg::a11y::result);

    setClientArea(427, 273);
    setDefaultButton(ui->BitBtn1);
    ui->Edit1->setFocus();

    toolkit::connectHandler(ui->BitBtn1, &QPushButton::clicked, this, &TForm5::BitBtn1Click);
}

TForm5::~TForm5() = default;

void TForm5::BitBtn1Click()
{
    toolkit::normalizeFields(
        { ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4 }, msg::inputError, msg::inputErrorCaption);
    const core::TimeTriple time = toolkit::readTime(ui->Edit1, ui->Edit2, ui->Edit3);
    const std::int32_t divisor = toolkit::readInteger(ui->Edit4);
    toolkit::showOutcome(core::divideTime(time, divisor), ui->Edit5, ui->Edit6, ui->Edit7);
    toolkit::padSingleDigits({ ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit5, ui->Edit6, ui->Edit7 });
}
