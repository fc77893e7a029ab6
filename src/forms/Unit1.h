// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/form.h"

#include <memory>

namespace Ui {
// Declares a window whose add and subtract handlers, for buttons and menu items alike, lead to one
// private method. The generated widget class is only forward declared, so ui holds it by pointer
// and the destructor is defined in the source file.
class TForm1;
}

// The main window: the quick calculator on two times of day.
class TForm1 : public lorvane::toolkit::Form
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    void dohint();
    void FormCreate();
    void FormShow();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn5Click();
    void Additionner1Click();
    void Soustraire1Click();
    void Quitter1Click();
    void Aide1Click();
    void APropos1Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    enum class Operation { Add, Subtract };
    void calculate(Operation operation);

    std::unique_ptr<Ui::TForm1> ui;
};

extern TForm1 *Form1;
