// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>

namespace lorvane::toolkit {

// Runs hide, which hides the top-level window: on Wayland once the compositor has answered the
// window's last frame (after a second at most, and with user input held back until then),
// elsewhere at once. Qt 6.4's Wayland platform frees a frame's callback twice, and the program
// crashes, when a window hides just as the compositor's answer to its last frame comes in.
void hideAfterLastFrame(QWidget &window, const std::function<void()> &hide);

// A window class whose hiding waits for its last frame to be answered.
template <typename Window> class HidesAfterLastFrame : public Window
{
public:
    using Window::Window;

    void setVisible(bool visible) override
    {
        if (visible)
            Window::setVisible(true);
        else
            hideAfterLastFrame(*this, [this] { Window::setVisible(false); });
    }
};

} // namespace lorvane::toolkit
