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
    // Nothing shows these three: each command makes a window of its own. Their controls are
    // built only if something asks for them. Form3's creation handler takes the hint event, so
    // it is made, in full, between them.
    using lorvane::toolkit::Form;
    {
        const Form::BuildLater later;
        Form2 = (m_form2 = std::make_unique<TForm2>()).get();
    }
    Form3 = (m_form3 = std::make_unique<TForm3>()).get();
    {
        const Form::BuildLater later;
        Form4 = (m_form4 = std::make_unique<TForm4>()).get();
        Form5 = (m_form5 = std::make_unique<TForm5>()).get();
    }
}

Forms::~Forms()
{
    Form5 = nullptr;
    Form4 = nullptr;
    Form3 = nullptr;
    Form2 = nullptr;
    Form1 = nullptr;
}
