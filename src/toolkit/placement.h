// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>

class QWidget;

namespace lorvane::toolkit {

// The frame that the window manager puts around a top-level window, in the window's own pixels.
// Never waits for the window manager: before the window is framed, the frame last seen around a
// window of its kind (zero at first). A frame larger than the screen is taken as unknown.
QMargins frameMarginsOf(QWidget &window);

// Asks, ahead of centreOnScreen, for the frame that the window will get, so that the answer may
// come while the window is made ready. Does not wait for it.
void askForFrame(QWidget &window);

// Moves a top-level window that is about to show so that its frame sits in the middle of its
// screen, kept off the panels (inside the work area); a window larger than the work area keeps
// its title bar on it. Once the window manager has framed the window, before it is first
// painted, the place is checked against the real frame and corrected.
void centreOnScreen(QWidget &window);

// A window shown again comes back where it was hidden. Some window managers hand a hidden window
// back at its frame's place, which would move it up by its title bar at each opening.
void keepPlaceAcrossOpenings(QWidget &window);

} // namespace lorvane::toolkit
