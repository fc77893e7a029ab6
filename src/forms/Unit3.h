// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/form.h"

#include <memory>

namespace Ui {
class TForm3;
}

// The detailed calculator.
class TForm3 : public lorvane::toolkit::Form
{
    Q_OBJECT

public:
    explicit TForm3(QWidget *parent = nullptr);
    ~TForm3() override;

private:
    std::unique_ptr<Ui::TForm3> ui;
};

extern TForm3 *Form3;
