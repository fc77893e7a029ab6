// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit2.h"
#include "ui_Unit2.h"

#include "texts.h"
#include "toolkit/accessibility.h"
#include "toolkit/bit_btn.h"
#include "toolkit/qt_text.h"

#include <QIcon>

using namespace lorvane;
using lorvane::toolkit::qs;
namespace msg = forms::msg::form2;

// Fills a dialog with label texts, an OK button and two pictures of the same icon. The constructor
// hands setUp() to the base class as the step that builds the contents, and showEvent() adds the
// pictures when the window is first shown.
TForm2 *Form2 = nullptr;

TForm2::TForm2(QWidget *parent)
    : Form(parent)
    , ui(std::make_unique<Ui::TForm2>())
{
    toolkit::reportAsDialog(this);
    // The widgets do not exist until setUp() has run, so the constructor uses none of them.
    buildContents([this] { setUp(); });
}

void TForm2::setUp()
{
    ui->setupUi(this);
    setWindowTitle(qs(msg::caption));
    ui->Label1->setText(qs(msg::label1));
    ui->Label2->setText(qs(msg::label2));
    ui->Label6->setText(qs(msg::label6));
    ui->Label8->setText(qs(msg::label8));
    ui->Label4->setText(qs(msg::label4));
    ui->Label3->setText(qs(msg::label3));
    ui->Label7->setText(qs(msg::label7));
    ui->Label5->setText(qs(msg::label5));

    setClientArea(309, 236, Border::Dialog);
    setButtonKind(ui->BitBtn1, toolkit::BitBtnKind::Ok);
    setDefaultButton(ui->BitBtn1);
    toolkit::describeButtons(this);
    // Screen readers read a dialog's longer labels only: the button that takes the focus says
    // them all.
    const QStringList texts = { qs(msg::label1) + QLatin1Char(' ') + qs(msg::label2),
        qs(msg::label6), qs(msg::label8), qs(msg::label4) + QLatin1Char(' ') + qs(msg::label3),
        qs(msg::label7), qs(msg::label5) };
    // Label1 with Label2, and Label4 with Label3, are each read as one phrase, so eight labels
    // give six parts.
    ui->BitBtn1->setAccessibleDescription(texts.join(qs(forms::msg::a11y::textBreak)));
}

// Needs the complete Ui::TForm2, which the header only forward declares.
TForm2::~TForm2() = default;

void TForm2::showEvent(QShowEvent *event)
{
    // Drawn when first needed: the About window made at start-up never shows.
    if (ui->Image1->pixmap().isNull()) {
        // Both pictures are set together, so an empty Image1 means that neither is drawn, and
        // later showings skip this work.
        const QIcon icon = toolkit::picture("lorvane-app");
        ui->Image1->setPixmap(icon.pixmap(32, 32));
        ui->Image2->setPixmap(icon.pixmap(105, 97));
    }
    Form::showEvent(event);
}
