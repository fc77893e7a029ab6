// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit3.h"
#include "ui_Unit3.h"

#include "core/messages.h"
#include "toolkit/qt_text.h"

using namespace lorvane;
using lorvane::toolkit::qs;

TForm3 *Form3 = nullptr;

TForm3::TForm3(QWidget *parent)
    : Form(parent)
    , ui(std::make_unique<Ui::TForm3>())
{
    ui->setupUi(this);
    setWindowTitle(qs(core::msg::form3::caption));
    setClientArea(428, 254);
    setPlacement(Placement::CentreFirstTime);
}

TForm3::~TForm3() = default;
