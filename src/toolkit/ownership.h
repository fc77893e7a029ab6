// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace lorvane::toolkit {

// The window that a modal window or box opened now belongs to: the modal window on top, else
// the active window, else the main window; null when none of them shows.
QWidget *modalOwner();

// Makes a top-level window that is about to show the window system's child of the modal owner
// (none when there is no owner, or the owner is the window itself), so that the desktop keeps
// the two together and the child above.
void tieToOwner(QWidget &window);

} // namespace lorvane::toolkit
