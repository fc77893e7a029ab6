// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit4.h"
#include "ui_Unit4.h"

#include "core/messages.h"
#include "toolkit/qt_text.h"

using namespace lorvane;
using lorvane::toolkit::qs;

TForm4 *Form4 = nullptr;

TForm4::TForm4(QWidget *parent)
    : Form(parent)
    , ui(std::make_unique<Ui::TForm4>())
{
    ui->setupUi(this);
    setWindowTitle(qs(core::msg::form4::caption));
    setClientArea(427, 273);
}

TForm4::~TForm4() = default;
