// SPDX-License-Identifier: GPL-3.0-or-later
// What the X server keeps of our windows, read through the application's own connection; for
// the toolkit's placement and for the tests that read the window system. Built with xcb only.
#pragma once

#include <QByteArray>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace lorvane::toolkit::x11 {

// A reply of xcb, freed with it.
template <typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// The application's connection to the X server; nullptr on any other platform (the offscreen
// one included).
xcb_connection_t *connection();

// The atom of name on connection(); XCB_ATOM_NONE when the server gives none.
xcb_atom_t atom(const char *name);

// A window property as the server holds it: the size of its items in bits (0 when the window
// has none) and its bytes.
struct Property
{
    std::uint8_t format = 0;
    QByteArray value;
};

// The property of window on connection(), of this type, at most longs 32-bit units of it.
Property windowProperty(
    xcb_window_t window, xcb_atom_t property, xcb_atom_t type, std::uint32_t longs = 1024);

} // namespace lorvane::toolkit::x11
