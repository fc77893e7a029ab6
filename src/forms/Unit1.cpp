// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit1.h"
#include "ui_Unit1.h"

#include "Unit2.h"
#include "Unit3.h"
#include "core/time_of_day.h"
#include "fields.h"
#include "texts.h"
#include "toolkit/accessibility.h"
#include "toolkit/application.h"
#include "toolkit/bit_btn.h"
#include "toolkit/guard.h"
#include "toolkit/hints.h"
#include "toolkit/qt_text.h"

#include <QShowEvent>

using namespace lorvane;
using lorvane::toolkit::qs;
namespace msg = forms::msg::form1;

// Runs the main window, which adds two times of day or takes the gap between them. The constructor
// fills the widgets with texts, pictures, hints and handlers. The add and subtract buttons and
// their menu items all lead to calculate(), which reads the two masked fields with the
// application's time settings and writes the result to Edit1. The other handlers open help, the
// details window or an About window, or close this one.
TForm1 *Form1 = nullptr;

TForm1::TForm1(QWidget *parent)
    : Form(parent)
    , ui(std::make_unique<Ui::TForm1>())
{
    // Comes first, since it creates the widgets that the rest of the constructor reaches through
    // ui.
    ui->setupUi(this);
    setWindowTitle(qs(msg::caption));
    ui->Label4->setText(qs(msg::label4));
    ui->Label5->setText(qs(msg::label5));
    ui->Label1->setText(qs(msg::label1));
    ui->Label2->setText(qs(msg::label2));
    ui->Label3->setText(qs(msg::label3));
    ui->BitBtn1->setText(qs(msg::bitBtn1));
    ui->BitBtn2->setText(qs(msg::bitBtn2));
    setButtonKind(ui->BitBtn3, toolkit::BitBtnKind::Help);
    setButtonKind(ui->BitBtn4, toolkit::BitBtnKind::Close);
    ui->BitBtn5->setText(qs(msg::bitBtn5));
    toolkit::setButtonPicture(ui->BitBtn1, "add-time");
    toolkit::setButtonPicture(ui->BitBtn2, "subtract-time");
    toolkit::setButtonPicture(ui->BitBtn5, "details", 32);
    ui->BitBtn5->setGlyphAbove(true);
    toolkit::setHint(ui->BitBtn1, msg::bitBtn1Hint);
    toolkit::setHint(ui->BitBtn2, msg::bitBtn2Hint);
    toolkit::setHint(ui->BitBtn3, msg::bitBtn3Hint);
    toolkit::setHint(ui->BitBtn4, msg::bitBtn4Hint);
    toolkit::setHint(ui->BitBtn5, msg::bitBtn5Hint);

    ui->Fichier1->setTitle(qs(msg::fichier1));
    ui->Additionner1->setText(qs(msg::additionner1));
    ui->Soustraire1->setText(qs(msg::soustraire1));
    ui->Quitter1->setText(qs(msg::quitter1));
    ui->N2->setTitle(qs(msg::n2));
    ui->Aide1->setText(qs(msg::aide1));
    ui->APropos1->setText(qs(msg::aPropos1));
    toolkit::setHint(ui->Additionner1, msg::additionner1Hint);
    toolkit::setHint(ui->Soustraire1, msg::soustraire1Hint);
    toolkit::setHint(ui->Quitter1, msg::quitter1Hint);
    toolkit::setHint(ui->Aide1, msg::aide1Hint);
    toolkit::setHint(ui->APropos1, msg::aPropos1Hint);

    // The two labels form one instruction, attached to both fields so that assistive tools can
    // give it with either.
    const QString instruction = qs(msg::label4) + QLatin1Char(' ') + qs(msg::label5);
    ui->MaskEdit1->setAccessibleDescription(instruction);
    ui->MaskEdit2->setAccessibleDescription(instruction);
    toolkit::describeButtons(this);

    setClientArea(427, 254);
    setDefaultButton(ui->BitBtn2);
    ui->MaskEdit1->setFocus();

    // BitBtn4 is of the close kind, which closes the window itself: it needs no handler.
    using toolkit::connectHandler;
    connectHandler(ui->BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connectHandler(ui->BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
    connectHandler(ui->BitBtn3, &QPushButton::clicked, this, &TForm1::BitBtn3Click);
    connectHandler(ui->BitBtn5, &QPushButton::clicked, this, &TForm1::BitBtn5Click);
    connectHandler(ui->Additionner1, &QAction::triggered, this, &TForm1::Additionner1Click);
    connectHandler(ui->Soustraire1, &QAction::triggered, this, &TForm1::Soustraire1Click);
    connectHandler(ui->Quitter1, &QAction::triggered, this, &TForm1::Quitter1Click);
    connectHandler(ui->Aide1, &QAction::triggered, this, &TForm1::Aide1Click);
    connectHandler(ui->APropos1, &QAction::triggered, this, &TForm1::APropos1Click);

    // Runs last, so that StatusBar1 exists before a hint can reach dohint().
    FormCreate();
}

// Defined here, where Ui::TForm1 is a complete type, because unique_ptr needs that to delete it.
TForm1::~TForm1() = default;

void TForm1::showEvent(QShowEvent *event)
{
    Form::showEvent(event);
    // Coming back from the taskbar is not a new showing.
    if (!event->spontaneous())
        FormShow();
}

void TForm1::dohint()
{
    // The callback carries no text: the current hint is fetched from the application at each call.
    ui->StatusBar1->showMessage(toolkit::Application::instance()->hint());
}

void TForm1::FormCreate()
{
    toolkit::Application::instance()->setOnHint(this, [this] { dohint(); });
}

void TForm1::FormShow()
{
    // Registered again at each showing, since TForm3 sets a callback of its own on the same
    // application object.
    toolkit::Application::instance()->setOnHint(this, [this] { dohint(); });
}

// Converts the fields twice: a first pass that only reports, then a second that supplies the
// values. With two bad fields the user gets two messages, then the exception from the first one
// leaves this method and Edit1 keeps its earlier content.
void TForm1::calculate(Operation operation)
{
    auto *app = toolkit::Application::instance();
    const core::TimeSettings &settings = app->timeSettings();
    auto timeOf = [&](const lorvane::toolkit::MaskEdit *field) {
        return core::TextToTime(toolkit::utf8(field->timeText()), settings);
    };

    // Each field is checked on its own first, and the user told, whatever the other holds.
    for (const auto *field : { ui->MaskEdit1, ui->MaskEdit2 }) {
        try {
            // The value is dropped; only whether the conversion throws matters here.
            timeOf(field);
        } catch (const std::exception &) {
            app->messageBox(qs(msg::inputError), qs(msg::inputErrorCaption));
        }
    }
    // Unguarded: the first field that does not convert ends the command.
    const core::TimeOfDay first = timeOf(ui->MaskEdit1);
    const core::TimeOfDay second = timeOf(ui->MaskEdit2);
    // With 23:00:00 and 02:00:00, Add wraps to 01:00:00 and Subtract gives 21:00:00. Swapping the
    // fields changes neither result.
    const core::TimeOfDay result = operation == Operation::Add ? core::wrappedSum(first, second)
                                                               : core::gapBetween(first, second);
    ui->Edit1->setText(qs(core::TimeToText(result, settings)));
    // Takes the numbers from result and not from the formatted text, so 1 pm is passed as hour 13
    // even when Edit1 shows a twelve-hour time.
    forms::announceResult(this, QString::number(result.hours()), QString::number(result.minutes()),
        QString::number(result.seconds()));
}

void TForm1::BitBtn1Click()
{
    calculate(Operation::Add);
}

void TForm1::Additionner1Click()
{
    calculate(Operation::Add);
}

void TForm1::BitBtn2Click()
{
    calculate(Operation::Subtract);
}

void TForm1::Soustraire1Click()
{
    calculate(Operation::Subtract);
}

void TForm1::BitBtn3Click()
{
    // The button asks for context 1 and the menu item for context 2, so the two handlers are not
    // interchangeable.
    toolkit::Application::instance()->helpContext(1);
}

void TForm1::Aide1Click()
{
    toolkit::Application::instance()->helpContext(2);
}

void TForm1::Quitter1Click()
{
    close();
}

void TForm1::BitBtn5Click()
{
    // Form3 is a global that starts as null: it must point to a window before this handler runs.
    Form3->showModal();
}

void TForm1::APropos1Click()
{
    // A local window, separate from the global Form2 and destroyed when the handler returns.
    TForm2 about;
    about.showModal();
}
