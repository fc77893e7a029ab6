// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace lorvane::toolkit {

// The window that a modal window or box opened now belongs to: the modal window on top, else
// the active window, else the main window; never the help window, which stands beside the
// program; null when none of them shows.
QWidget *modalOwner();

// Makes a top-level window that is about to show modal to its owner: the window system's child
// of it, above it, and blocking it and the windows it belongs to in turn, which are all the
// program's windows but the help window. Without an owner, modal to every window.
void makeModalToOwner(QWidget &window);

} // namespace lorvane::toolkit
