// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/guard.h"

#include "core/errors.h"
#include "toolkit/application.h"

#include <QWidget>

namespace lorvane::toolkit {

bool blockedByModal(const QObject *object)
{
    const auto *window = qobject_cast<const QWidget *>(object);
    const QWidget *modal = QApplication::activeModalWidget();
    // Null, a non-widget and the modal window itself give false, but a control inside the modal
    // window gives true: pass the window.
    return window && modal && modal != window && !window->isAncestorOf(modal);
}

void guarded(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const std::exception &error) {
        // The rest of the handler is skipped and the caller continues normally; anything not
        // derived from std::exception passes through.
        Application::instance()->showException(error);
    }
}

} // namespace lorvane::toolkit
