// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scaling_form.h"

#include <memory>

namespace Ui {
class TForm4;
}

// The multiply window: a time times a whole number.
class TForm4 : public ScalingForm
{
    Q_OBJECT

public:
    explicit TForm4(QWidget *parent = nullptr);
    ~TForm4() override;

    void BitBtn1Click();

private:
    void setUp();

    std::unique_ptr<Ui::TForm4> ui;
};

extern TForm4 *Form4;
