// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/form.h"

#include "toolkit/application.h"
#include "toolkit/bit_btn.h"
#include "toolkit/guard.h"
#include "toolkit/last_frame.h"
#include "toolkit/ownership.h"
#include "toolkit/placement.h"
#include "toolkit/qt_text.h"
#include "toolkit/texts.h"
#include "toolkit/title_bar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

namespace lorvane::toolkit {

// Ours when the window first shows; the desktop's own picture, where its theme has one, right
// after that first frame: reading the icon theme takes longer than all the rest of a window.
void Form::setThemePicture(QPushButton *button, const char *themeName, const char *ours)
{
    setButtonPictureOnShow(button, ours, 16);
    m_themePictures.push_back({ button, themeName });
}

void Form::setButtonPictureOnShow(QPushButton *button, const char *name, int size)
{
    button->setIconSize(QSize(size, size));
    if (m_shownBefore)
        drawButtonPicture(button, name, size);
    else
        m_pictures.push_back({ button, name, size });
}

void Form::afterFirstFrame(std::function<void()> work)
{
    m_afterFirstFrame.push_back(std::move(work));
    if (m_shownBefore && !m_firstFramePending)
        runAfterFirstFrame();
}

void Form::runAfterFirstFrame()
{
    QTimer::singleShot(0, this, [this] {
        for (auto work = std::exchange(m_afterFirstFrame, {}); auto &each : work)
            each();
    });
}

void Form::buildContents(std::function<void()> build)
{
    if (s_buildLater > 0)
        m_build = std::move(build);
    else
        build();
}

void Form::ensureBuilt()
{
    if (auto build = std::exchange(m_build, {}))
        build();
}

Form::Form(QWidget *parent)
    : QMainWindow(parent)
{ }

Form::~Form()
{
    // The focus moves on while Qt takes the window down, after this object's members are gone.
    disconnect(qApp, &QApplication::focusChanged, this, &Form::frameDefaultButton);
}

void Form::setClientArea(int width, int height, Border border)
{
    if (QWidget *client = centralWidget())
        client->setFixedSize(width, height);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    Qt::WindowFlags flags = Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
    flags |= border == Border::Dialog ? Qt::Dialog : Qt::Window | Qt::WindowMinimizeButtonHint;
    setWindowFlags(flags | Qt::CustomizeWindowHint);
    addOwnTitleBar(*this);
}

void Form::setPlacement(Placement placement)
{
    m_placement = placement;
    if (placement == Placement::CentreFirstTime)
        keepPlaceAcrossOpenings(*this);
}

void Form::setVisible(bool visible)
{
    if (!visible) {
        hideAfterLastFrame(*this, [this] { QMainWindow::setVisible(false); });
        return;
    }
    ensureBuilt();
    const bool centred = !isVisible() && (m_placement == Placement::CentreAlways || !m_shownBefore);
    // The window manager tells the frame while the pictures are drawn.
    if (centred)
        askForFrame(*this);
    if (!m_shownBefore)
        drawPictures();
    if (centred)
        placeCentred();
    if (!m_shownBefore)
        prepareFirstShow();
    QMainWindow::setVisible(true);
}

void Form::drawPictures()
{
    for (const Picture &picture : m_pictures)
        drawButtonPicture(picture.button, picture.name, picture.size);
    m_pictures.clear();
}

void Form::placeCentred()
{
    ensurePolished();
    adjustSize();
    centreOnScreen(*this);
}

void Form::prepareFirstShow()
{
    themePicturesAfterFirstFrame();
    m_firstFramePending = true;
    followFocusWithDefaultFrame();
    widenLabelsToTheirText();
    m_shownBefore = true;
}

void Form::themePicturesAfterFirstFrame()
{
    if (m_themePictures.empty())
        return;
    afterFirstFrame([this] {
        for (const auto &[button, themeName] : m_themePictures)
            button->setIcon(QIcon::fromTheme(QLatin1String(themeName), button->icon()));
        m_themePictures.clear();
    });
}

// The default frame goes with the focus to a button and back to the default button when the
// focus leaves the buttons; the focused button answers Enter itself.
void Form::followFocusWithDefaultFrame()
{
    for (QPushButton *each : findChildren<QPushButton *>()) {
        if (each->window() == this)
            m_buttons.push_back(each);
    }
    connect(qApp, &QApplication::focusChanged, this, &Form::frameDefaultButton);
}

// Labels take the width of their text in the font at hand, from their given place.
void Form::widenLabelsToTheirText()
{
    for (QLabel *label : findChildren<QLabel *>()) {
        if (!label->wordWrap() && label->pixmap().isNull())
            label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
    }
}

bool Form::event(QEvent *event)
{
    // The frame is sent to the screen once the paint events of this round are handled.
    if (event->type() == QEvent::Paint && m_firstFramePending) {
        m_firstFramePending = false;
        runAfterFirstFrame();
    }
    return QMainWindow::event(event);
}

ModalResult Form::showModal()
{
    // Already shown modally: a second display would leave the first loop without an end.
    if (m_loop)
        return ModalResult::None;
    m_modalResult = ModalResult::None;
    makeModalToOwner(*this);
    show();
    activateWindow();
    raise();
    QEventLoop loop;
    m_loop = &loop;
    loop.exec(QEventLoop::DialogExec);
    m_loop = nullptr;
    hide();
    setWindowModality(Qt::NonModal);
    return m_modalResult;
}

void Form::setModalResult(ModalResult result)
{
    m_modalResult = result;
    if (result != ModalResult::None && m_loop)
        m_loop->quit();
}

void Form::closeEvent(QCloseEvent *event)
{
    // A window under a modal one takes no input. Wayland hands the compositor's close request
    // (Alt+F4, the overview's close button) on past Qt's modal block: refused, as on X11.
    if (blockedByModal(this)) {
        event->ignore();
        return;
    }
    if (m_loop) {
        if (m_modalResult == ModalResult::None)
            m_modalResult = ModalResult::Cancel;
        m_loop->quit();
        // showModal() hides the window. An accepted close would also destroy its native
        // window, and Qt then keeps one stale connection to it for every opening.
        event->ignore();
        return;
    }
    if (this == Application::instance()->mainForm())
        Application::quit();
    event->accept();
}

void Form::setDefaultButton(QPushButton *button)
{
    m_defaultButton = button;
    m_framed = button;
    button->setDefault(true);
}

void Form::frameDefaultButton()
{
    auto *focused = qobject_cast<QPushButton *>(focusWidget());
    QPushButton *framed = m_buttons.contains(focused) ? focused : m_defaultButton;
    if (framed == m_framed)
        return;
    // Each button's change of state reaches screen readers through setDefault().
    for (QPushButton *each : std::as_const(m_buttons))
        each->setDefault(each == framed);
    m_framed = framed;
}

void Form::setCancelButton(QPushButton *button)
{
    m_cancelButton = button;
}

void Form::setButtonModalResult(QPushButton *button, ModalResult result)
{
    connect(button, &QPushButton::clicked, this, [this, result] {
        if (!blockedByModal(this))
            setModalResult(result);
    });
}

void Form::setButtonKind(QPushButton *button, BitBtnKind kind)
{
    switch (kind) {
    case BitBtnKind::Custom:
        break;
    case BitBtnKind::Help:
        button->setText(qs(msg::kind::help));
        setThemePicture(button, "help-browser", "help");
        break;
    case BitBtnKind::Close:
        // Closes its window itself: the window's own click handler never runs.
        button->setText(qs(msg::kind::close));
        setThemePicture(button, "application-exit", "close");
        connect(button, &QPushButton::clicked, this, [this] {
            if (!blockedByModal(this))
                close();
        });
        break;
    case BitBtnKind::Ok:
        button->setText(qs(msg::kind::ok));
        setThemePicture(button, "dialog-ok", "ok");
        setButtonModalResult(button, ModalResult::Ok);
        break;
    case BitBtnKind::Cancel:
        button->setText(qs(msg::kind::cancel));
        setThemePicture(button, "dialog-cancel", "cancel");
        setButtonModalResult(button, ModalResult::Cancel);
        setCancelButton(button);
        break;
    }
}

void Form::keyPressEvent(QKeyEvent *event)
{
    const bool plain = !(event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier));
    QPushButton *target = nullptr;
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        target = m_defaultButton;
    else if (plain && event->key() == Qt::Key_Escape)
        target = m_cancelButton;
    if (target && target->isVisible() && target->isEnabled()) {
        event->accept();
        target->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void setButtonPicture(QPushButton *button, const char *name, int size)
{
    if (auto *form = qobject_cast<Form *>(button->window()))
        form->setButtonPictureOnShow(button, name, size);
    else
        drawButtonPicture(button, name, size);
}

} // namespace lorvane::toolkit
