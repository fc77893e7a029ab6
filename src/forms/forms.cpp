// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms.h"

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "toolkit/application.h"

Forms::Forms()
{
    Form1 = (m_form1 = std::make_unique<TForm1>()).get();
    lorvane::toolkit::Application::instance()->setMainForm(Form1);
    // Nothing shows Form2, Form4 and Form5: each command makes a window of its own. Form3 shows
    // only on request. Their controls are built only when first needed; Form3's creation
    // handler still takes the hint event at once, in this order.
    const lorvane::toolkit::Form::BuildLater later;
    Form2 = (m_form2 = std::make_unique<TForm2>()).get();
    Form3 = (m_form3 = std::make_unique<TForm3>()).get();
    Form4 = (m_form4 = std::make_unique<TForm4>()).get();
    Form5 = (m_form5 = std::make_unique<TForm5>()).get();
}

Forms::~Forms()
{
    // A window still showing hides first, as its own: on Wayland it waits for its last frame.
    for (QWidget *form : std::initializer_list<QWidget *> {
             m_form1.get(), m_form2.get(), m_form3.get(), m_form4.get(), m_form5.get() })
        form->hide();
    Form5 = nullptr;
    Form4 = nullptr;
    Form3 = nullptr;
    Form2 = nullptr;
    Form1 = nullptr;
}
