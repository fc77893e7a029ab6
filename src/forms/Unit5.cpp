// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit5.h"
#include "ui_Unit5.h"

#include "core/messages.h"
#include "toolkit/qt_text.h"

using namespace lorvane;
using lorvane::toolkit::qs;

TForm5 *Form5 = nullptr;

TForm5::TForm5(QWidget *parent)
    : Form(parent)
    , ui(std::make_unique<Ui::TForm5>())
{
    ui->setupUi(this);
    setWindowTitle(qs(core::msg::form5::caption));
    setClientArea(427, 273);
}

TForm5::~TForm5() = default;
