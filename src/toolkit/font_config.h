// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <thread>

namespace lorvane::toolkit {

// Qt reads the system's font configuration (fontconfig parses some fifty files) when the first
// window needs a font, on the main thread, and waits for it. Made just before the application
// object, this reads it on a thread of its own while that object connects to the window
// system; wait() just before the first window is built, and Qt finds it read.
class FontConfigReader
{
public:
    FontConfigReader();
    Q_DISABLE_COPY_MOVE(FontConfigReader)

    void wait();

private:
    std::jthread m_thread;
};

} // namespace lorvane::toolkit
