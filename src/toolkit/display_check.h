// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace lorvane::toolkit {

// Made just before the application object and ended just after it: where Qt cannot reach a
// window system while making that object, the program says so in French on standard error and
// exits with status 1, in place of Qt's abort and its advice to reinstall. Qt's other messages
// of that time are held back, and passed on when the object is made.
class DisplayCheck
{
public:
    DisplayCheck();
    ~DisplayCheck();
    Q_DISABLE_COPY_MOVE(DisplayCheck)

    // Passes on the messages held back and ends the check.
    void end();

private:
    QtMessageHandler m_previous;
    bool m_ended = false;
};

} // namespace lorvane::toolkit
