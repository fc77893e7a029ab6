// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/guard.h"

#include "core/errors.h"
#include "toolkit/application.h"

namespace lorvane::toolkit {

void guarded(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const std::exception &error) {
        Application::instance()->showException(error);
    }
}

} // namespace lorvane::toolkit
