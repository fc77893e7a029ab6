// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace lorvane::toolkit {

// Whether fixed windows draw their own title bar: on Wayland where the compositor draws no
// decorations. Qt's own, drawn then, offer minimise and maximise on every window, whatever the
// window's flags and size allow.
bool drawsOwnTitleBars();

// Gives a fixed-size top-level window, before it first shows, a title bar of its own in place
// of the decorations, where drawsOwnTitleBars(): its title, a minimise button where its flags
// ask for one, and a close button. Elsewhere does nothing.
void addOwnTitleBar(QWidget &window);

} // namespace lorvane::toolkit
