// SPDX-License-Identifier: GPL-3.0-or-later
// Opens Lorvane's windows and closes each with a key as soon as it shows, over and over, as a
// quick hand would: the "Erreur de saisie" box answered with Return, the detailed calculator
// closed with Escape, About with Return, the help window opened with F1 and closed with Escape.
// bench/wayland-closing runs it under Wayland compositors and counts the runs that crash.
//
//   lorvane_window_closing [window...]    windows: box detailed about help, or all (default)
//   CLOSINGS=1000                         how many windows to close
//   DELAY_MS=0                            the most that each closing waits after the window is
//                                         exposed (drawn at random up to it)
//
// Prints "closed WINDOW" on standard output after each closing, so that the count survives a
// crash, and "done" at the end.
#include "Unit1.h"
#include "Unit3.h"
#include "forms.h"
#include "toolkit/application.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

QWidget *helpWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("helpViewer"))
            return w;
    return nullptr;
}

bool shown(const QWidget *window)
{
    return window && window->isVisible() && window->windowHandle()
        && window->windowHandle()->isExposed();
}

// Once which() finds a window shown and exposed, waits up to the most delay then sends it key.
void keyOnceShown(std::function<QWidget *()> which, Qt::Key key, int mostDelay)
{
    auto *timer = new QTimer;
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, [timer, which, key, mostDelay] {
        QWidget *window = which();
        if (!shown(window))
            return;
        timer->stop();
        timer->deleteLater();
        const int delay = mostDelay > 0 ? QRandomGenerator::global()->bounded(mostDelay + 1) : 0;
        QTimer::singleShot(
            delay, window, [window, key] { QTest::keyClick(window->windowHandle(), key); });
    });
    timer->start();
}

// Opens a window with open() and returns once it is hidden again.
void openAndClose(const std::string &window, int mostDelay)
{
    auto *app = lorvane::toolkit::Application::instance();
    if (window == "box") {
        keyOnceShown(QApplication::activeModalWidget, Qt::Key_Return, mostDelay);
        app->messageBox(QStringLiteral("Les valeurs entrées doivent être des nombres entiers."),
            QStringLiteral("Erreur de saisie"));
    } else if (window == "detailed") {
        keyOnceShown(QApplication::activeModalWidget, Qt::Key_Escape, mostDelay);
        Form1->findChild<QPushButton *>(QStringLiteral("BitBtn5"))->click();
    } else if (window == "about") {
        keyOnceShown(QApplication::activeModalWidget, Qt::Key_Return, mostDelay);
        Form1->findChild<QAction *>(QStringLiteral("APropos1"))->trigger();
    } else if (window == "help") {
        // F1 is the main window's shortcut while it is the active window; a compositor
        // without a seat activates none.
        if (Form1->isActiveWindow())
            QTest::keyClick(Form1->windowHandle(), Qt::Key_F1);
        else
            Form1->findChild<QAction *>(QStringLiteral("Aide1"))->trigger();
        keyOnceShown(helpWindow, Qt::Key_Escape, mostDelay);
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&loop] {
            if (helpWindow() && !helpWindow()->isVisible())
                loop.quit();
        });
        poll.start(1);
        loop.exec();
    }
}

} // namespace

int main(int argc, char **argv)
{
    std::vector<std::string> windows(argv + 1, argv + argc);
    if (windows.empty() || windows == std::vector<std::string> { "all" })
        windows = { "box", "detailed", "about", "help" };
    lorvane::toolkit::Application app(argc, argv);
    app.setTitle(QStringLiteral("Lorvane"));
    app.setHelpFile(QStringLiteral(LORVANE_HELP_FILE));
    const int closings
        = qEnvironmentVariableIsSet("CLOSINGS") ? qEnvironmentVariableIntValue("CLOSINGS") : 1000;
    const int mostDelay = qEnvironmentVariableIntValue("DELAY_MS");

    Forms forms;
    Form1->show();
    QTimer::singleShot(0, [&] {
        if (!QTest::qWaitForWindowExposed(Form1)) {
            std::puts("the main window was never shown");
            app.exit(1);
            return;
        }
        for (int done = 0; done < closings; ++done) {
            const std::string &window = windows[static_cast<size_t>(done) % windows.size()];
            openAndClose(window, mostDelay);
            std::printf("closed %s\n", window.c_str());
            std::fflush(stdout);
        }
        std::puts("done");
        std::fflush(stdout);
        app.exit(0);
    });
    return app.exec();
}
