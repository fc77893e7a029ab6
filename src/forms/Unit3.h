// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fields.h"
#include "toolkit/form.h"

#include <memory>

namespace Ui {
// Declares the window class that owns its generated controls through a unique_ptr, so this forward
// declaration is enough for the files that include the header. Forms creates the window and points
// Form3 at it.
class TForm3;
}

// The detailed calculator: two durations as hours, minutes and seconds, added or subtracted.
class TForm3 : public lorvane::toolkit::Form
{
    Q_OBJECT

public:
    explicit TForm3(QWidget *parent = nullptr);
    // Must be defined where Ui::TForm3 is complete, because unique_ptr cannot delete an incomplete
    // type.
    ~TForm3() override;

    void DoHint();
    void FormCreate();
    void FormShow();
    void BitBtn2Click();
    void Additionner1Click();
    void BitBtn3Click();
    void Soustraire1Click();
    void BitBtn4Click();
    void Multiplier1Click();
    void BitBtn5Click();
    void Diviser1Click();
    void BitBtn7Click();
    void Aide1Click();
    void APropos1Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setUp();
    void add();
    void subtract();
    void launchMultiply();
    void launchDivide();
    lorvane::forms::Fields inputFields() const;
    lorvane::forms::Fields allFields() const;

    std::unique_ptr<Ui::TForm3> ui;
};

// Not an owner: Forms holds the window and sets this back to null in its destructor.
extern TForm3 *Form3;
