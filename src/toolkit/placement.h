// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>

class QWidget;

namespace lorvane::toolkit {

// The frame that the window manager puts around a top-level window, in the window's own pixels,
// also before the window was first shown; zero where there is no frame or nothing can tell.
QMargins frameMarginsOf(QWidget &window);

// Asks, ahead of centreOnScreen, for the frame that the window will get, so that the answer comes
// while the window is made ready.
void askForFrame(QWidget &window);

// Moves a top-level window that is about to show so that its frame sits in the middle of the
// work area of its screen. A window larger than the work area keeps its title bar on it. Once
// the window manager has framed the window, and before it is first painted, the place is
// checked against the real frame and corrected.
void centreOnScreen(QWidget &window);

} // namespace lorvane::toolkit
