// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/x11_properties.h"

#include <QGuiApplication>
#include <cstring>

namespace lorvane::toolkit::x11 {

// Reads atoms and window properties from the X server by sending a request and waiting at once for
// its reply. Both lookups hand this connection to xcb unchecked, so they are for X11 only.
xcb_connection_t *connection()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // The offscreen platform answers too, without a connection.
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(const char *name)
{
    xcb_connection_t *const c = connection();
    // The 0 lets the server create an atom it does not know yet.
    const Owned<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

Property windowProperty(
    xcb_window_t window, xcb_atom_t property, xcb_atom_t type, std::uint32_t longs)
{
    xcb_connection_t *const c = connection();
    const Owned<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            c, xcb_get_property(c, 0, window, property, type, 0, longs), nullptr),
        &std::free);
    if (!reply)
        return {};
    // QByteArray copies the bytes, which the reply frees on return.
    return { reply->format,
        QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())),
            xcb_get_property_value_length(reply.get())) };
}

} // namespace lorvane::toolkit::x11
