// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/title_bar.h"

#include "toolkit/qt_text.h"
#include "toolkit/texts.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QWidget>
#include <QWindow>
#include <cstring>

#ifdef LORVANE_HAVE_WAYLAND_CLIENT
#include <wayland-client.h>
#endif

namespace lorvane::toolkit {

namespace {

#ifdef LORVANE_HAVE_WAYLAND_CLIENT
// Asks the compositor, on a connection of our own, whether it offers to draw decorations.
bool compositorDecorates()
{
    // A null name makes libwayland pick the display from the environment, as any client would.
    // When no connection can be made the answer is false, the same as from a compositor that
    // offers no decorations.
    wl_display *display = wl_display_connect(nullptr);
    if (!display)
        return false;
    bool offered = false;
    static const wl_registry_listener listener {
        [](void *data, wl_registry *, uint32_t, const char *interface, uint32_t) {
            // The compositor announces each of its globals by interface name; the one name looked
            // for sets the flag that was handed to wl_registry_add_listener as data.
            if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0)
                *static_cast<bool *>(data) = true;
        },
        [](void *, wl_registry *, uint32_t) {},
    };
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, &offered);
    // Blocks until the compositor has answered the requests sent so far, so its globals have been
    // announced and the flag is settled. Without it the function would return false before the
    // listener had run.
    wl_display_roundtrip(display);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return offered;
}
#else
bool compositorDecorates()
{
    return false;
}
#endif

// The strip along the top edge of a window, which owns it as its child. It is in no layout of the
// window, so it follows the window's title and width through an event filter.
class TitleBar : public QWidget
{
public:
    TitleBar(QWidget &window, bool minimise)
        : QWidget(&window)
        , m_title(new QLabel(this))
    {
        setObjectName(QStringLiteral("titleBar"));
        m_title->setText(window.windowTitle());
        QFont bold = m_title->font();
        bold.setBold(true);
        m_title->setFont(bold);
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(8, 2, 2, 2);
        layout->setSpacing(2);
        layout->addWidget(m_title, 1);
        if (minimise) {
            connect(addButton(QStringLiteral("minimiseButton"), QStyle::SP_TitleBarMinButton,
                        msg::titleBar::minimise),
                &QToolButton::clicked, &window, &QWidget::showMinimized);
        }
        connect(addButton(QStringLiteral("closeButton"), QStyle::SP_TitleBarCloseButton,
                    msg::titleBar::close),
            &QToolButton::clicked, &window, &QWidget::close);
        // Fixed here because addOwnTitleBar() reads height() right after construction, before the
        // layout has run, to reserve the same space in the window.
        setFixedHeight(layout->sizeHint().height());
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = static_cast<QWidget *>(watched);
        // The cast above holds because the filter is installed on the window alone. Show is
        // handled beside Resize so that the bar has the window's width when it appears.
        if (event->type() == QEvent::WindowTitleChange)
            m_title->setText(window->windowTitle());
        else if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
            setGeometry(0, 0, window->width(), height());
        // The window still has to handle these events itself, so none is held back.
        return false;
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        // The compositor moves the window: the program cannot place it on Wayland.
        if (event->button() == Qt::LeftButton && window()->windowHandle())
            window()->windowHandle()->startSystemMove();
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Window).darker(110));
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(rect().bottomLeft(), rect().bottomRight());
    }

private:
    // Appends to the bar's layout, which must exist by then. The title takes the stretch, so
    // buttons gather at the right in the order of the calls. The button is returned for the caller
    // to connect.
    QToolButton *addButton(
        const QString &name, QStyle::StandardPixmap picture, std::string_view text)
    {
        auto *button = new QToolButton(this);
        button->setObjectName(name);
        button->setIcon(style()->standardIcon(picture, nullptr, this));
        button->setAutoRaise(true);
        // Keeps the bar's buttons out of the Tab order of the window's own fields.
        button->setFocusPolicy(Qt::NoFocus);
        button->setToolTip(qs(text));
        button->setAccessibleName(qs(text));
        layout()->addWidget(button);
        return button;
    }

    QLabel *m_title;
};

} // namespace

bool drawsOwnTitleBars()
{
    // Settled at the first call and kept, so the application object must exist by then. The order
    // of the tests matters: a connection to the compositor is opened only on Wayland with the
    // variable unset.
    static const bool own = QGuiApplication::platformName().startsWith(QLatin1String("wayland"))
        && !qEnvironmentVariableIsSet("QT_WAYLAND_DISABLE_WINDOWDECORATION")
        && !compositorDecorates();
    return own;
}

void addOwnTitleBar(QWidget &window)
{
    // The bar is recognised by its object name among direct children, so a second call adds no
    // second bar.
    if (!drawsOwnTitleBars()
        || window.findChild<QWidget *>(QStringLiteral("titleBar"), Qt::FindDirectChildrenOnly))
        return;
    // Read before the flags are replaced below, which drops the hint.
    const bool minimise = window.windowFlags() & Qt::WindowMinimizeButtonHint;
    // Qt drops the frameless hint beside a minimise button hint.
    window.setWindowFlags((window.windowFlags() & Qt::WindowType_Mask) | Qt::FramelessWindowHint);
    auto *bar = new TitleBar(window, minimise);
    // The top margin pushes the window's own layout below the bar, which would otherwise cover its
    // first rows.
    window.setContentsMargins(0, bar->height(), 0, 0);
}

} // namespace lorvane::toolkit
