// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit1.h"
#include "core/messages.h"
#include "forms.h"
#include "toolkit/application.h"
#include "toolkit/qt_text.h"

#include <QIcon>
#include <QTimer>

int main(int argc, char **argv)
{
    lorvane::toolkit::Application app(argc, argv);
    app.setTitle(lorvane::toolkit::qs(lorvane::core::msg::appTitle));
    app.setHelpFile(QStringLiteral(LORVANE_HELP_FILE));
    // Lets the desktop match our windows to our menu entry and its icon.
    app.setDesktopFileName(QStringLiteral(LORVANE_APP_ID));
    Forms forms;
    Form1->show();
    // Drawing the icon is the slowest step of all: let the window map first.
    QTimer::singleShot(
        0, &app, [&app] { app.setWindowIcon(QIcon(QStringLiteral(":/icons/lorvane.svg"))); });
    return app.exec();
}
