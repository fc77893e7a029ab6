// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/last_frame.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWindow>
#include <utility>

namespace lorvane::toolkit {

namespace {

// Qt's Wayland platform hands a window its update request only once no frame of it awaits the
// compositor's answer: at once when none does, else when the answer has come in. The window
// then hides within that request, before it can draw and send another frame. A frame drawn
// since the window last asked (a paint, or an expose that sends the drawing again) may still
// await its answer at the request: then it asks again. So does the first request, which Qt may
// hand over for an answer it took in before the window's last frame.
class LastFrameWatch : public QObject
{
public:
    LastFrameWatch(QWidget &window, const std::function<void()> &hide)
        : m_window(window)
        , m_handle(*window.windowHandle())
        , m_hide(hide)
    { }
    ~LastFrameWatch() override { qApp->removeEventFilter(this); }

    // Returns once the window is hidden. Not in an event loop of its own: one that starts while
    // the program quits (the main window's close) returns at once.
    void run()
    {
        qApp->installEventFilter(this);
        m_handle.requestUpdate();
        // A compositor answers at its next refresh, later when it is very busy, and never while
        // it draws the window nowhere (hidden behind another, on another workspace).
        QTimer bound;
        bound.setSingleShot(true);
        connect(&bound, &QTimer::timeout, this, [this] { hideNow(); });
        bound.start(1000);
        while (!m_hidden)
            QCoreApplication::processEvents(
                QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Paint:
            if (watched->isWidgetType() && static_cast<QWidget *>(watched)->window() == &m_window)
                m_drawn = true;
            break;
        case QEvent::Expose:
            if (watched == &m_handle)
                m_drawn = true;
            break;
        case QEvent::UpdateRequest:
            if (watched != &m_handle)
                break;
            if (std::exchange(m_drawn, false))
                m_handle.requestUpdate();
            else
                hideNow();
            return true;
        default:
            break;
        }
        return false;
    }

private:
    void hideNow()
    {
        if (std::exchange(m_hidden, true))
            return;
        qApp->removeEventFilter(this);
        m_hide();
    }

    QWidget &m_window;
    QWindow &m_handle;
    const std::function<void()> &m_hide;
    bool m_drawn = true;
    bool m_hidden = false;
};

} // namespace

void hideAfterLastFrame(QWidget &window, const std::function<void()> &hide)
{
    static const bool wayland
        = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    static QWidget *waiting = nullptr;
    // A window without its native window has no frame; one that hides again while it waits (from
    // a timer of its own) hides at once.
    if (!wayland || !window.isVisible() || !window.windowHandle()
        || !window.windowHandle()->handle() || waiting == &window) {
        hide();
        return;
    }
    QWidget *outer = std::exchange(waiting, &window);
    LastFrameWatch(window, hide).run();
    waiting = outer;
}

} // namespace lorvane::toolkit
