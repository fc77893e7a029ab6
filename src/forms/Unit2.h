// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/form.h"

#include <memory>

namespace Ui {
// Declares a dialog that builds its contents in a private step and has no click handlers of its
// own.
class TForm2;
}

// The About window.
class TForm2 : public lorvane::toolkit::Form
{
    Q_OBJECT

public:
    explicit TForm2(QWidget *parent = nullptr);
    ~TForm2() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setUp();

    std::unique_ptr<Ui::TForm2> ui;
};

extern TForm2 *Form2;
