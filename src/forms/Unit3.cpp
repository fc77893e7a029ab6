// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit3.h"
#include "ui_Unit3.h"

#include "Unit2.h"
#include "Unit4.h"
#include "Unit5.h"
#include "fields.h"
#include "texts.h"
#include "toolkit/accessibility.h"
#include "toolkit/application.h"
#include "toolkit/bit_btn.h"
#include "toolkit/guard.h"
#include "toolkit/hints.h"
#include "toolkit/qt_text.h"
#include "toolkit/texts.h"

#include <QShowEvent>
#include <algorithm>

using namespace lorvane;
using lorvane::toolkit::qs;
namespace msg = forms::msg::form3;

// Runs the window that calculates on times typed as separate hours, minutes and seconds. Edit1 to
// Edit3 hold the first time, Edit4 to Edit6 the second, and Edit7 to Edit9 the result. Buttons and
// menu items lead in pairs to add(), subtract(), launchMultiply() and launchDivide(). The first
// two work on these fields, from normalizing the input to announcing the result; the other two
// open a modal window of their own.
TForm3 *Form3 = nullptr;

namespace {

// This window's words for why an addition or a subtraction refused. Past the switch, only a value
// that names no refusal.
std::string_view refusalText(core::AddRefusal refusal)
{
    // There is no default case, so a compiler that checks enum switches can point out a new
    // refusal that has no words yet.
    switch (refusal) {
    case core::AddRefusal::OutOfClockRange:
        return msg::rangeError;
    }
    return toolkit::msg::unknownError;
}

// Shares its name with the overload above: add() and subtract() both pass refusalText, and the
// parameter type it is passed to selects the right one.
std::string_view refusalText(core::SubtractRefusal refusal)
{
    switch (refusal) {
    case core::SubtractRefusal::OutOfClockRange:
        return msg::rangeError;
    case core::SubtractRefusal::SecondTimeLater:
        return msg::orderError;
    }
    return toolkit::msg::unknownError;
}

} // namespace

TForm3::TForm3(QWidget *parent)
    : Form(parent)
    , ui(std::make_unique<Ui::TForm3>())
{
    // The contents are built through a callback and may not exist yet when the constructor goes
    // on.
    buildContents([this] { setUp(); });
    // Only registers the hint callback and touches no widget, so it does not depend on setUp()
    // having run.
    FormCreate();
}

void TForm3::setUp()
{
    // Every later line here reaches widgets that this call creates.
    ui->setupUi(this);
    setWindowTitle(qs(msg::caption));
    setAccessibleName(qs(forms::msg::a11y::detailsWindow));
    ui->Label3->setText(qs(msg::label3));
    ui->Label11->setText(qs(msg::label11));
    ui->Label4->setText(qs(msg::label4));
    ui->Label5->setText(qs(msg::label5));
    ui->Label6->setText(qs(msg::label6));
    for (QLabel *colon :
        { ui->Label1, ui->Label2, ui->Label7, ui->Label8, ui->Label9, ui->Label10 })
        colon->setText(qs(msg::colon));
    ui->BitBtn2->setText(qs(msg::bitBtn2));
    ui->BitBtn3->setText(qs(msg::bitBtn3));
    ui->BitBtn4->setText(qs(msg::bitBtn4));
    ui->BitBtn5->setText(qs(msg::bitBtn5));
    setButtonKind(ui->BitBtn7, toolkit::BitBtnKind::Help);
    ui->BitBtn1->setText(qs(msg::bitBtn1));
    toolkit::setButtonPicture(ui->BitBtn2, "plus", 14);
    toolkit::setButtonPicture(ui->BitBtn3, "minus", 14);
    toolkit::setButtonPicture(ui->BitBtn4, "times", 14);
    toolkit::setButtonPicture(ui->BitBtn5, "slash", 14);
    toolkit::setButtonPicture(ui->BitBtn1, "hand", 32);
    ui->BitBtn1->setGlyphAbove(true);
    toolkit::setHint(ui->BitBtn2, msg::bitBtn2Hint);
    toolkit::setHint(ui->BitBtn3, msg::bitBtn3Hint);
    toolkit::setHint(ui->BitBtn4, msg::bitBtn4Hint);
    toolkit::setHint(ui->BitBtn5, msg::bitBtn5Hint);
    toolkit::setHint(ui->BitBtn7, msg::bitBtn7Hint);
    toolkit::setHint(ui->BitBtn1, msg::bitBtn1Hint);

    ui->Fichier1->setTitle(qs(msg::fichier1));
    ui->Additionner1->setText(qs(msg::additionner1));
    ui->Soustraire1->setText(qs(msg::soustraire1));
    ui->Multiplier1->setText(qs(msg::multiplier1));
    ui->Diviser1->setText(qs(msg::diviser1));
    ui->N2->setTitle(qs(msg::n2));
    ui->Aide1->setText(qs(msg::aide1));
    ui->APropos1->setText(qs(msg::aPropos1));
    toolkit::setHint(ui->Additionner1, msg::additionner1Hint);
    toolkit::setHint(ui->Soustraire1, msg::soustraire1Hint);
    toolkit::setHint(ui->Multiplier1, msg::multiplier1Hint);
    toolkit::setHint(ui->Diviser1, msg::diviser1Hint);
    toolkit::setHint(ui->Aide1, msg::aide1Hint);
    toolkit::setHint(ui->APropos1, msg::aPropos1Hint);

    forms::nameTimeFields(ui->Edit1, ui->Edit2, ui->Edit3, forms::msg::a11y::firstTime);
    forms::nameTimeFields(ui->Edit4, ui->Edit5, ui->Edit6, forms::msg::a11y::secondTime);
    forms::nameTimeFields(ui->Edit7, ui->Edit8, ui->Edit9, forms::msg::a11y::result);

    // Hours fields are described by Label3's text, minutes and seconds fields by Label11's. The
    // result fields get no description here.
    for (QLineEdit *hours : { ui->Edit1, ui->Edit4 })
        hours->setAccessibleDescription(qs(msg::label3));
    for (QLineEdit *part : { ui->Edit2, ui->Edit3, ui->Edit5, ui->Edit6 })
        part->setAccessibleDescription(qs(msg::label11));
    toolkit::describeButtons(this);

    setClientArea(428, 254);
    setPlacement(Placement::CentreFirstTime);
    // BitBtn1 ends the modal run through its Cancel result and is also the window's cancel button,
    // which is why no click handler is connected to it below.
    setButtonModalResult(ui->BitBtn1, toolkit::ModalResult::Cancel);
    setCancelButton(ui->BitBtn1);
    ui->Edit1->setFocus();

    using toolkit::connectHandler;
    connectHandler(ui->BitBtn2, &QPushButton::clicked, this, &TForm3::BitBtn2Click);
    connectHandler(ui->BitBtn3, &QPushButton::clicked, this, &TForm3::BitBtn3Click);
    connectHandler(ui->BitBtn4, &QPushButton::clicked, this, &TForm3::BitBtn4Click);
    connectHandler(ui->BitBtn5, &QPushButton::clicked, this, &TForm3::BitBtn5Click);
    connectHandler(ui->BitBtn7, &QPushButton::clicked, this, &TForm3::BitBtn7Click);
    connectHandler(ui->Additionner1, &QAction::triggered, this, &TForm3::Additionner1Click);
    connectHandler(ui->Soustraire1, &QAction::triggered, this, &TForm3::Soustraire1Click);
    connectHandler(ui->Multiplier1, &QAction::triggered, this, &TForm3::Multiplier1Click);
    connectHandler(ui->Diviser1, &QAction::triggered, this, &TForm3::Diviser1Click);
    connectHandler(ui->Aide1, &QAction::triggered, this, &TForm3::Aide1Click);
    connectHandler(ui->APropos1, &QAction::triggered, this, &TForm3::APropos1Click);
}

// Defined where Ui::TForm3 is complete, as unique_ptr requires for deletion.
TForm3::~TForm3() = default;

void TForm3::showEvent(QShowEvent *event)
{
    Form::showEvent(event);
    // A spontaneous show comes from the window system, for example after a restore, and does not
    // count as a new showing.
    if (!event->spontaneous())
        FormShow();
}

void TForm3::DoHint()
{
    // The hint event is ours from our creation on, before anything shows us.
    ensureBuilt();
    ui->StatusBar1->showMessage(toolkit::Application::instance()->hint());
}

void TForm3::FormCreate()
{
    toolkit::Application::instance()->setOnHint(this, [this] { DoHint(); });
}

void TForm3::FormShow()
{
    // TForm1 registers a callback as well, and may have done so after this window was created, so
    // it is set again at each showing.
    toolkit::Application::instance()->setOnHint(this, [this] { DoHint(); });
}

void TForm3::BitBtn2Click()
{
    add();
}

void TForm3::Additionner1Click()
{
    add();
}

void TForm3::BitBtn3Click()
{
    subtract();
}

void TForm3::Soustraire1Click()
{
    subtract();
}

void TForm3::BitBtn4Click()
{
    launchMultiply();
}

void TForm3::Multiplier1Click()
{
    launchMultiply();
}

void TForm3::BitBtn5Click()
{
    launchDivide();
}

void TForm3::Diviser1Click()
{
    launchDivide();
}

void TForm3::BitBtn7Click()
{
    // The button and the Aide1 menu item open the same context, 3, unlike the main window's pair.
    toolkit::Application::instance()->helpContext(3);
}

void TForm3::Aide1Click()
{
    toolkit::Application::instance()->helpContext(3);
}

void TForm3::APropos1Click()
{
    // Lives on the stack, so each call builds a new window and destroys it once it closes.
    TForm2 about;
    about.showModal();
}

namespace {

bool anyHoldsText(const forms::Fields &fields)
{
    // Tests for empty text only: a field holding a single space counts as filled.
    return std::any_of(fields.begin(), fields.end(),
        [](const QLineEdit *field) { return !field->text().isEmpty(); });
}

} // namespace

void TForm3::launchMultiply()
{
    // Only a reminder: the multiply window takes nothing from here.
    if (anyHoldsText(inputFields()))
        toolkit::Application::instance()->showMessage(qs(msg::multiplyWarning));
    // A new window each time, so nothing typed in an earlier one is carried over.
    TForm4 window;
    window.showModal();
}

// The reminder does not block anything: the divide window opens after it in either case.
void TForm3::launchDivide()
{
    if (anyHoldsText({ ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4 }))
        toolkit::Application::instance()->showMessage(qs(msg::divideWarning));
    TForm5 window;
    window.showModal();
}

void TForm3::add()
{
    // Must come before the reads, so that both times are taken from the normalized text.
    forms::normalizeFields(inputFields(), msg::inputError, msg::inputErrorCaption);
    const core::TimeTriple first = forms::readTimeFields(ui->Edit1, ui->Edit2, ui->Edit3);
    const core::TimeTriple second = forms::readTimeFields(ui->Edit4, ui->Edit5, ui->Edit6);
    // addTimes() can refuse instead of giving a time, so refusalText goes along to supply the
    // words for that case.
    forms::writeOutcomeFields(
        core::addTimes(first, second), refusalText, ui->Edit7, ui->Edit8, ui->Edit9);
    // Comes after the result is written, because it covers the result fields as well as the six
    // inputs.
    forms::padSingleDigitFields(allFields());
    // Comes last, when the result fields have their final, padded text.
    forms::announceResult({ ui->Edit7, ui->Edit8, ui->Edit9 });
}

// Follows the same order of steps as add(), so a change to one usually belongs in the other. The
// operands are not interchangeable: a later second time has a refusal of its own, where the main
// window would give the gap.
void TForm3::subtract()
{
    forms::normalizeFields(inputFields(), msg::inputError, msg::inputErrorCaption);
    const core::TimeTriple first = forms::readTimeFields(ui->Edit1, ui->Edit2, ui->Edit3);
    const core::TimeTriple second = forms::readTimeFields(ui->Edit4, ui->Edit5, ui->Edit6);
    forms::writeOutcomeFields(
        core::subtractTimes(first, second), refusalText, ui->Edit7, ui->Edit8, ui->Edit9);
    forms::padSingleDigitFields(allFields());
    forms::announceResult({ ui->Edit7, ui->Edit8, ui->Edit9 });
}

// Leaves out the result fields, so an earlier result is not normalized as input and does not by
// itself bring up the multiply reminder.
forms::Fields TForm3::inputFields() const
{
    return { ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4, ui->Edit5, ui->Edit6 };
}

// The six inputs in the same order as inputFields(), then the result; used for padding only.
forms::Fields TForm3::allFields() const
{
    return { ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4, ui->Edit5, ui->Edit6, ui->Edit7, ui->Edit8,
        ui->Edit9 };
}
