// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/placement.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <optional>

#ifdef LORVANE_HAVE_XCB
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>
#endif

namespace lorvane::toolkit {

namespace {

#ifdef LORVANE_HAVE_XCB

template <typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const Owned<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection,
            xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
            nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// left, right, top, bottom, as the window manager writes them.
std::optional<QMargins> frameExtents(xcb_connection_t *connection, xcb_window_t window)
{
    static const xcb_atom_t extents = atom(connection, "_NET_FRAME_EXTENTS");
    const Owned<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection,
            xcb_get_property(connection, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr),
        &std::free);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    const auto *value = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    return QMargins(int(value[0]), int(value[2]), int(value[1]), int(value[3]));
}

bool managerAnswersFrameRequests(xcb_connection_t *connection, xcb_window_t root)
{
    static const xcb_atom_t supported = atom(connection, "_NET_SUPPORTED");
    static const xcb_atom_t request = atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const Owned<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection,
            xcb_get_property(connection, 0, root, supported, XCB_ATOM_ATOM, 0, 4096), nullptr),
        &std::free);
    if (!reply || reply->format != 32)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + count, request) != atoms + count;
}

xcb_connection_t *x11Connection()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // The offscreen platform answers too, without a connection.
    return x11 ? x11->connection() : nullptr;
}

const char *const askedProperty = "_lorvane_frame_asked";

// On X11 the frame is known only once the window is mapped, unless the window manager is asked
// beforehand (_NET_REQUEST_FRAME_EXTENTS); it then answers on the unmapped window.
bool sendFrameRequest(xcb_connection_t *connection, xcb_window_t id)
{
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // The window manager may change while we run; asking it costs one round trip.
    if (!managerAnswersFrameRequests(connection, root))
        return false;
    static const xcb_atom_t type = atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    xcb_client_message_event_t request {};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = type;
    xcb_send_event(connection, 0, root,
        XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
        reinterpret_cast<const char *>(&request));
    xcb_flush(connection);
    return true;
}

std::optional<QMargins> askWindowManager(QWidget &window)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window.winId());
    if (auto known = frameExtents(connection, id))
        return known;
    const bool asked = window.property(askedProperty).toBool() || sendFrameRequest(connection, id);
    window.setProperty(askedProperty, QVariant());
    if (!asked)
        return std::nullopt;
    // Each look is a round trip; the answer comes within a few milliseconds, and a manager that
    // does not answer is not waited for long.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 100) {
        if (auto answer = frameExtents(connection, id))
            return answer;
    }
    return std::nullopt;
}

#endif

// The last frame seen around a dialog and around a window: the guess when nothing else tells.
QMargins &lastSeenFrame(const QWidget &window)
{
    static QMargins dialog, other;
    return window.windowType() == Qt::Dialog ? dialog : other;
}

void place(QWidget &window, const QMargins &frame)
{
    const QScreen *screen = window.screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    QRect outer(QPoint(), window.size().grownBy(frame));
    outer.moveCenter(area.center());
    // Larger than the work area: the title bar and the left edge stay on it.
    outer.moveLeft(std::max(outer.left(), area.left()));
    outer.moveTop(std::max(outer.top(), area.top()));
    // The client's place, not the frame's: Qt would take the frame for none before the window
    // manager has framed the window.
    window.setGeometry(QRect(outer.topLeft() + QPoint(frame.left(), frame.top()), window.size()));
}

// Looks once at the real frame when the framed window is first exposed, before it paints.
class FrameCheck : public QObject
{
public:
    FrameCheck(QWidget &window, const QMargins &assumed)
        : QObject(&window)
        , m_window(&window)
        , m_assumed(assumed)
    {
        setObjectName(QStringLiteral("frameCheck"));
        window.windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *handle = qobject_cast<QWindow *>(watched);
        if (event->type() != QEvent::Expose || !handle || !handle->isExposed() || !m_window)
            return false;
        const QMargins real = frameMarginsOf(*m_window);
        if (!real.isNull())
            lastSeenFrame(*m_window) = real;
        if (real != m_assumed)
            place(*m_window, real);
        handle->removeEventFilter(this);
        deleteLater();
        return false;
    }

private:
    QPointer<QWidget> m_window;
    QMargins m_assumed;
};

} // namespace

void askForFrame([[maybe_unused]] QWidget &window)
{
#ifdef LORVANE_HAVE_XCB
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    if (!frameExtents(connection, id) && sendFrameRequest(connection, id))
        window.setProperty(askedProperty, true);
#endif
}

QMargins frameMarginsOf(QWidget &window)
{
    window.winId();
    QWindow *handle = window.windowHandle();
#ifdef LORVANE_HAVE_XCB
    if (const auto native = askWindowManager(window)) {
        // Rounded up, so that a window sized or placed by it stays on the screen at any scale.
        const qreal ratio = handle->devicePixelRatio();
        const auto up = [ratio](int pixels) { return int(std::ceil(pixels / ratio)); };
        return QMargins(
            up(native->left()), up(native->top()), up(native->right()), up(native->bottom()));
    }
#endif
    if (const QMargins known = handle->frameMargins(); !known.isNull())
        return known;
    return lastSeenFrame(window);
}

void centreOnScreen(QWidget &window)
{
    const QMargins frame = frameMarginsOf(window);
    place(window, frame);
    delete window.findChild<FrameCheck *>(QStringLiteral("frameCheck"), Qt::FindDirectChildrenOnly);
    new FrameCheck(window, frame);
}

} // namespace lorvane::toolkit
