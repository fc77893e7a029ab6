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
    // Only the owner and the windows below it: modal to the whole program, the window would also
    // block the help window.
    window.setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
    // Wayland tells the compositor only when the window is mapped: set before it shows.
    window.winId();
    window.windowHandle()->setTransientParent(owner ? owner->windowHandle() : nullptr);
}

} // namespace lorvane::toolkit
