// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/placement.h"

#include <QAbstractNativeEventFilter>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

#ifdef LORVANE_HAVE_XCB
#include "toolkit/x11_properties.h"
#endif

namespace lorvane::toolkit {

namespace {

#ifdef LORVANE_HAVE_XCB

// left, right, top, bottom, as the window manager writes them.
std::optional<QMargins> frameExtents(xcb_window_t window)
{
    static const xcb_atom_t extents = x11::atom("_NET_FRAME_EXTENTS");
    const x11::Property property = x11::windowProperty(window, extents, XCB_ATOM_CARDINAL, 4);
    if (property.format != 32 || property.value.size() != 16)
        return std::nullopt;
    const auto *value = reinterpret_cast<const uint32_t *>(property.value.constData());
    // A side beyond an int is no side: read as one, it would turn negative, and then round to
    // nothing at 300 %.
    if (std::any_of(value, value + 4, [](uint32_t side) { return side > uint32_t(INT_MAX); }))
        return std::nullopt;
    return QMargins(int(value[0]), int(value[2]), int(value[1]), int(value[3]));
}

bool managerAnswersFrameRequests(xcb_window_t root)
{
    static const xcb_atom_t supported = x11::atom("_NET_SUPPORTED");
    static const xcb_atom_t request = x11::atom("_NET_REQUEST_FRAME_EXTENTS");
    const x11::Property property = x11::windowProperty(root, supported, XCB_ATOM_ATOM, 4096);
    if (property.format != 32)
        return false;
    const auto *atoms = reinterpret_cast<const xcb_atom_t *>(property.value.constData());
    const auto count = property.value.size() / 4;
    return std::find(atoms, atoms + count, request) != atoms + count;
}

// On X11 the frame is known only once the window is mapped, unless the window manager is asked
// beforehand (_NET_REQUEST_FRAME_EXTENTS); it then answers on the unmapped window, usually within
// a millisecond, and some managers never do. Nothing waits for the answer: whatever has come
// when the window is placed is used, and the real frame is checked once the window is mapped.
void sendFrameRequest(xcb_connection_t *connection, xcb_window_t id)
{
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // The window manager may change while we run; asking it costs one round trip.
    if (!managerAnswersFrameRequests(root))
        return;
    static const xcb_atom_t type = x11::atom("_NET_REQUEST_FRAME_EXTENTS");
    xcb_client_message_event_t request {};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = type;
    xcb_send_event(connection, 0, root,
        XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
        reinterpret_cast<const char *>(&request));
    xcb_flush(connection);
}

#endif

// A frame wider or taller than the screen is no frame a window could have: someone wrote
// nonsense into the window's properties, and it is taken as unknown.
bool fitsTheScreen(const QWidget &window, const QMargins &frame)
{
    const QScreen *screen = window.screen();
    if (!screen)
        return true;
    const QSize size = screen->geometry().size();
    // Compared without adding: two sides near 2^31 would overflow.
    return frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 && frame.bottom() >= 0
        && frame.left() < size.width() - frame.right()
        && frame.top() < size.height() - frame.bottom();
}

// The last frame seen around a dialog and around a window: the guess when nothing else tells.
QMargins &lastSeenFrame(const QWidget &window)
{
    static QMargins dialog, other;
    return window.windowType() == Qt::Dialog ? dialog : other;
}

// The frame as the window system tells it now, in the window's pixels; none when nothing tells.
// On X11 only the manager's own word counts unless guessed is set: until the manager writes
// it, Qt measures the frame from the windows around ours, which some managers nest with borders
// of their own.
std::optional<QMargins> realFrame(QWidget &window, bool guessed = true)
{
    const auto id = window.winId();
    QWindow *handle = window.windowHandle();
#ifdef LORVANE_HAVE_XCB
    if (x11::connection()) {
        if (const auto native = frameExtents(static_cast<xcb_window_t>(id))) {
            // Rounded up, so that a window sized or placed by it stays on the screen at any
            // scale.
            const qreal ratio = handle->devicePixelRatio();
            // Below 100 %, an absurd side would not fit an int: it stays absurd, and is refused.
            const auto up = [ratio](int pixels) {
                return int(std::min(std::ceil(pixels / ratio), double(INT_MAX)));
            };
            const QMargins frame(
                up(native->left()), up(native->top()), up(native->right()), up(native->bottom()));
            if (fitsTheScreen(window, frame))
                return frame;
        }
        if (!guessed)
            return std::nullopt;
    }
#else
    static_cast<void>(id);
#endif
    if (const QMargins known = handle->frameMargins();
        !known.isNull() && fitsTheScreen(window, known))
        return known;
    return std::nullopt;
}

void place(QWidget &window, const QMargins &frame)
{
    const QScreen *screen = window.screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    QRect outer(QPoint(), window.size().grownBy(frame));
    outer.moveCenter(screen->geometry().center());
    // Off the panels where it fits between them; larger than the work area, the title bar and
    // the left edge stay on it.
    outer.moveRight(std::min(outer.right(), area.right()));
    outer.moveBottom(std::min(outer.bottom(), area.bottom()));
    outer.moveLeft(std::max(outer.left(), area.left()));
    outer.moveTop(std::max(outer.top(), area.top()));
    // The client's place, not the frame's: Qt would take the frame for none before the window
    // manager has framed the window.
    window.setGeometry(QRect(outer.topLeft() + QPoint(frame.left(), frame.top()), window.size()));
}

// Looks at the real frame once the framed window is exposed, before it paints, and puts the
// window where that frame belongs. Some managers write the frame only after mapping: it is then
// awaited, without blocking, for a short while.
class FrameCheck : public QObject
#ifdef LORVANE_HAVE_XCB
    ,
                   public QAbstractNativeEventFilter
#endif
{
public:
    FrameCheck(QWidget &window, const QMargins &assumed)
        : QObject(&window)
        , m_window(&window)
        , m_assumed(assumed)
    {
        setObjectName(QStringLiteral("frameCheck"));
        window.windowHandle()->installEventFilter(this);
#ifdef LORVANE_HAVE_XCB
        if (x11::connection())
            qApp->installNativeEventFilter(this);
#endif
    }

#ifdef LORVANE_HAVE_XCB
    ~FrameCheck() override
    {
        qApp->removeNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (!m_exposed || !m_window || type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        static const xcb_atom_t extents = x11::atom("_NET_FRAME_EXTENTS");
        const auto *notice = static_cast<const xcb_property_notify_event_t *>(message);
        if (notice->atom == extents && notice->window == m_window->winId())
            QMetaObject::invokeMethod(
                this, [this] { check(false); }, Qt::QueuedConnection);
        return false;
    }
#endif

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *handle = qobject_cast<QWindow *>(watched);
        if (event->type() == QEvent::Expose && handle && handle->isExposed() && !m_exposed) {
            m_exposed = true;
            // Long enough for any manager that writes the frame at all; then Qt's measure.
            QTimer::singleShot(2000, this, [this] { check(true); });
            check(false);
        }
        return false;
    }

private:
    void check(bool last)
    {
        if (!m_window)
            return;
        const std::optional<QMargins> real = realFrame(*m_window, last);
        if (!real) {
            if (last)
                deleteLater();
            return;
        }
        if (!real->isNull())
            lastSeenFrame(*m_window) = *real;
        if (*real != m_assumed)
            place(*m_window, *real);
        m_window->windowHandle()->removeEventFilter(this);
        deleteLater();
        m_window = nullptr;
    }

    QPointer<QWidget> m_window;
    QMargins m_assumed;
    bool m_exposed = false;
};

// Remembers where the window's client area was when it was hidden, and puts it back there just
// before the window is mapped again.
class PlaceKeeper : public QObject
{
public:
    explicit PlaceKeeper(QWidget &window)
        : QObject(&window)
        , m_window(window)
    {
        setObjectName(QStringLiteral("placeKeeper"));
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != &m_window || event->spontaneous())
            return false;
        if (event->type() == QEvent::Hide)
            m_place = m_window.geometry().topLeft();
        else if (event->type() == QEvent::Show && m_place)
            m_window.setGeometry(QRect(*m_place, m_window.size()));
        return false;
    }

private:
    QWidget &m_window;
    std::optional<QPoint> m_place;
};

} // namespace

void keepPlaceAcrossOpenings(QWidget &window)
{
    if (!window.findChild<QObject *>(QStringLiteral("placeKeeper"), Qt::FindDirectChildrenOnly))
        new PlaceKeeper(window);
}

void askForFrame([[maybe_unused]] QWidget &window)
{
#ifdef LORVANE_HAVE_XCB
    xcb_connection_t *connection = x11::connection();
    if (!connection)
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    if (!frameExtents(id))
        sendFrameRequest(connection, id);
#endif
}

QMargins frameMarginsOf(QWidget &window)
{
    return realFrame(window).value_or(lastSeenFrame(window));
}

void centreOnScreen(QWidget &window)
{
    const QMargins frame = frameMarginsOf(window);
    place(window, frame);
    delete window.findChild<FrameCheck *>(QStringLiteral("frameCheck"), Qt::FindDirectChildrenOnly);
    new FrameCheck(window, frame);
}

} // namespace lorvane::toolkit
