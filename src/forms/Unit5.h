// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scaling_form.h"

#include <memory>

namespace Ui {
class TForm5;
}

// The divide window: a time divided by a whole number.
class TForm5 : public ScalingForm
{
    Q_OBJECT

public:
    explicit TForm5(QWidget *parent = nullptr);
    ~TForm5() override;

    void BitBtn1Click();

private:
    void setUp();

    std::unique_ptr<Ui::TForm5> ui;
};

extern TForm5 *Form5;
