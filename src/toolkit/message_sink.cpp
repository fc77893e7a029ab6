// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/message_sink.h"

#include "toolkit/last_frame.h"
#include "toolkit/ownership.h"
#include "toolkit/placement.h"
#include "toolkit/qt_text.h"
#include "toolkit/texts.h"
#include "toolkit/title_bar.h"

#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

namespace lorvane::toolkit {

namespace {

// Sized only as it shows: placed then, before the window system maps it.
class MessageBox : public HidesAfterLastFrame<QMessageBox>
{
public:
    using HidesAfterLastFrame::HidesAfterLastFrame;

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        if (!event->spontaneous())
            centreOnScreen(*this);
    }
};

// A box's text as a screen reader gets it: a NUL would end it there (the bus carries C
// strings), and the rest would not be heard, so it reads as the symbol for NUL.
QString readable(QString text)
{
    return text.replace(QChar(0), QChar(0x2400));
}

// Boxes belong to the application: modal to its active window and those below it, yet centred
// on the screen, not over that window.
void showBox(const QString &text, const QString &caption, QMessageBox::Icon icon)
{
    MessageBox box(icon, caption, text, QMessageBox::NoButton);
    box.setTextFormat(Qt::PlainText);
    if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
        label->setAccessibleName(readable(text));
    // A button of our own: a standard one carries the picture that some desktops' themes give
    // their own dialogs. Alone, it also answers Escape and the close box.
    box.setDefaultButton(box.addButton(qs(msg::dialogOk), QMessageBox::AcceptRole));
    addOwnTitleBar(box);
    makeModalToOwner(box);
    box.exec();
}

} // namespace

void DialogSink::captionedBox(const QString &text, const QString &caption)
{
    showBox(text, caption, QMessageBox::NoIcon);
}

void DialogSink::errorDisplay(const QString &text, const QString &title)
{
    showBox(text, title, QMessageBox::Critical);
}

void DialogSink::plainDialog(const QString &text, const QString &title)
{
    HidesAfterLastFrame<QDialog> dialog(nullptr,
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
            | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    dialog.setObjectName(QStringLiteral("plainDialog"));
    dialog.setWindowTitle(title);

    auto *label = new QLabel(text, &dialog);
    label->setTextFormat(Qt::PlainText);
    label->setAccessibleName(readable(text));
    label->setWordWrap(true);
    // As wide as the text needs, up to half the screen; longer texts wrap.
    int width = label->fontMetrics().horizontalAdvance(text) + 1;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        width = std::min(width, screen->geometry().width() / 2);
    label->setFixedWidth(width);

    auto *ok = new QPushButton(qs(msg::dialogOk), &dialog);
    ok->setDefault(true);
    // One button answers both Enter and Escape.
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(label);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    addOwnTitleBar(dialog);
    dialog.adjustSize();
    makeModalToOwner(dialog);
    centreOnScreen(dialog);
    dialog.exec();
}

} // namespace lorvane::toolkit
