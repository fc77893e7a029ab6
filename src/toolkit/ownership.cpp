// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/ownership.h"

#include "toolkit/application.h"
#include "toolkit/help_viewer.h"

#include <QWidget>
#include <QWindow>

namespace lorvane::toolkit {

QWidget *modalOwner()
{
    for (QWidget *candidate : { QApplication::activeModalWidget(), QApplication::activeWindow(),
             Application::instance()->mainForm() }) {
        if (candidate && candidate->isVisible() && !qobject_cast<HelpViewer *>(candidate->window()))
            return candidate->window();
    }
    return nullptr;
}

void makeModalToOwner(QWidget &window)
{
    QWidget *owner = modalOwner();
    if (owner == &window)
        owner = nullptr;
    // Modal to the whole program, the help window stayed blocked until the modal window closed.
    window.setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
    // Wayland tells the compositor only when the window is mapped: set before it shows.
    window.winId();
    window.windowHandle()->setTransientParent(owner ? owner->windowHandle() : nullptr);
}

} // namespace lorvane::toolkit
