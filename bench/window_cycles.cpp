// SPDX-License-Identifier: GPL-3.0-or-later
// Opens and closes each window of Lorvane over and over, as its commands do, and prints the
// process's resident memory and the heap in use after given numbers of cycles. Memory that
// grows with the cycles is memory that each opening keeps.
//
//   lorvane_window_cycles [window...]     windows: detailed multiply divide about help
//   CYCLES="0 100 1000"                   the cycle counts at which memory is read
//
// Prints one tab-separated line per reading: accessibility (on or off, as Qt has it), window,
// cycles, VmRSS (KiB), heap in use (bytes).
#include "Unit1.h"
#include "Unit3.h"
#include "forms.h"
#include "toolkit/application.h"
#include "toolkit/qt_text.h"

#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <malloc.h>
#include <string>
#include <vector>

namespace {

long vmRssKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Lets the closed windows' late deletions and queued events run, as an idle loop would.
void settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

// Closes the window that which() finds once it is shown and exposed on the screen.
void closeOnceShown(std::function<QWidget *()> which)
{
    auto *timer = new QTimer;
    timer->setInterval(1);
    QObject::connect(timer, &QTimer::timeout, [timer, which] {
        QWidget *window = which();
        if (!window || !window->isVisible() || !window->windowHandle()
            || !window->windowHandle()->isExposed())
            return;
        timer->stop();
        timer->deleteLater();
        window->close();
    });
    timer->start();
}

QWidget *topModal()
{
    return QApplication::activeModalWidget();
}

QWidget *helpWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("helpViewer"))
            return w;
    return nullptr;
}

// Runs open() cycles times, each closing the window it opened, reading memory at the checkpoints.
void cycle(const char *name, const std::vector<int> &checkpoints, const std::function<void()> &open)
{
    int done = 0;
    for (int checkpoint : checkpoints) {
        for (; done < checkpoint; ++done)
            open();
        settle();
        std::printf("%s\t%s\t%d\t%ld\t%zu\n", QAccessible::isActive() ? "on" : "off", name, done,
            vmRssKib(), mallinfo2().uordblks);
        std::fflush(stdout);
    }
}

// Runs body while the detailed calculator is shown modally from the main window.
void insideDetailed(const std::function<void()> &body)
{
    QTimer::singleShot(0, [body] {
        body();
        Form3->close();
    });
    Form1->findChild<QPushButton *>(QStringLiteral("BitBtn5"))->click();
}

void run(const std::vector<std::string> &windows, const std::vector<int> &checkpoints)
{
    auto *details = Form1->findChild<QPushButton *>(QStringLiteral("BitBtn5"));
    for (const std::string &window : windows) {
        if (window == "detailed") {
            cycle("detailed", checkpoints, [details] {
                closeOnceShown(topModal);
                details->click();
            });
        } else if (window == "multiply" || window == "divide") {
            const QString button
                = window == "multiply" ? QStringLiteral("BitBtn4") : QStringLiteral("BitBtn5");
            insideDetailed([&] {
                auto *launcher = Form3->findChild<QPushButton *>(button);
                cycle(window.c_str(), checkpoints, [launcher] {
                    closeOnceShown(topModal);
                    launcher->click();
                });
            });
        } else if (window == "about") {
            auto *about = Form1->findChild<QAction *>(QStringLiteral("APropos1"));
            cycle("about", checkpoints, [about] {
                closeOnceShown(topModal);
                about->trigger();
            });
        } else if (window == "help") {
            auto *help = Form1->findChild<QAction *>(QStringLiteral("Aide1"));
            cycle("help", checkpoints, [help] {
                help->trigger();
                QEventLoop loop;
                QTimer poll;
                QObject::connect(&poll, &QTimer::timeout, [&loop] {
                    QWidget *viewer = helpWindow();
                    if (viewer && viewer->isVisible() && viewer->windowHandle()
                        && viewer->windowHandle()->isExposed()) {
                        viewer->close();
                        loop.quit();
                    }
                });
                poll.start(1);
                loop.exec();
            });
        } else {
            std::fprintf(stderr, "unknown window %s\n", window.c_str());
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    lorvane::toolkit::Application app(argc, argv);
    app.setTitle(QStringLiteral("Lorvane"));
    app.setHelpFile(QStringLiteral(LORVANE_HELP_FILE));
    std::vector<std::string> windows(argv + 1, argv + argc);
    if (windows.empty())
        windows = { "detailed", "multiply", "divide", "about", "help" };
    std::vector<int> checkpoints;
    const char *cycles = std::getenv("CYCLES");
    for (const QByteArray &n : QByteArray(cycles ? cycles : "0 100 1000").split(' '))
        if (!n.isEmpty())
            checkpoints.push_back(n.toInt());

    Forms forms;
    Form1->show();
    QTimer::singleShot(0, [&] {
        run(windows, checkpoints);
        app.exit(0);
    });
    return app.exec();
}
