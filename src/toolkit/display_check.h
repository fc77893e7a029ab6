// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <string_view>

namespace lorvane::toolkit {

// Made just before the application object and ended just after it: where Qt cannot reach a
// window system while making that object, the program writes message (UTF-8, its last line
// ended) on standard error and exits with status 1, in place of Qt's abort and its advice to
// reinstall. Qt's other messages of that time are held back, and passed on when the object is
// made. message must outlive the check.
class DisplayCheck
{
public:
    explicit DisplayCheck(std::string_view message);
    ~DisplayCheck();
    Q_DISABLE_COPY_MOVE(DisplayCheck)

    // Passes on the messages held back and ends the check.
    void end();

private:
    QtMessageHandler m_previous;
    bool m_ended = false;
};

} // namespace lorvane::toolkit
