// SPDX-License-Identifier: GPL-3.0-or-later
// Opens and closes each window of Lorvane over and over, as its commands do, and prints the
// process's resident memory and the heap in use after given numbers of cycles. Memory that
// grows with the cycles is memory that each opening keeps.
//
//   lorvane_window_cycles [window...]     windows: detailed multiply divide about help, or all
//                                         (each of them in turn in one cycle)
//   CYCLES="0 100 1000"                   the cycle counts at which memory is read
//
// Prints one tab-separated line per reading: accessibility (on or off, as Qt has it), window,
// cycles, VmRSS (KiB), heap in use (bytes), threads, and glibc's heap arenas with the bytes
// they hold from the system; with THREAD_NAMES=1, the threads' names on standard error.
#include "Unit1.h"
#include "Unit3.h"
#include "forms.h"
#include "toolkit/application.h"
#include "toolkit/qt_text.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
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

// A number field of /proc/self/status, such as "VmRSS:" (KiB) or "Threads:".
long statusField(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray name(field);
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}

// glibc's heap arenas and the bytes they hold from the system, as malloc_info() reports them.
std::pair<int, long long> arenas()
{
    char *text = nullptr;
    size_t size = 0;
    FILE *out = open_memstream(&text, &size);
    if (!out)
        return { -1, -1 };
    malloc_info(0, out);
    std::fclose(out);
    const QByteArray info(text, static_cast<qsizetype>(size));
    std::free(text);
    int count = 0;
    for (qsizetype at = info.indexOf("<heap nr="); at >= 0; at = info.indexOf("<heap nr=", at + 1))
        ++count;
    // The totals after the last heap: <system type="current" size="..."/>.
    const qsizetype total = info.lastIndexOf("<system type=\"current\" size=\"");
    const long long current
        = total < 0 ? -1 : info.mid(total + 29).split('"').value(0).toLongLong();
    return { count, current };
}

void printThreadNames()
{
    for (const QString &task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs)) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        if (task.toInt() > 0 && comm.open(QIODevice::ReadOnly))
            std::fprintf(stderr, "  thread %s\n", comm.readAll().trimmed().constData());
    }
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
        const auto [count, held] = arenas();
        std::printf("%s\t%s\t%d\t%ld\t%zu\t%ld\t%d\t%lld\n", QAccessible::isActive() ? "on" : "off",
            name, done, statusField("VmRSS:"), mallinfo2().uordblks, statusField("Threads:"), count,
            held);
        std::fflush(stdout);
        if (qEnvironmentVariableIntValue("THREAD_NAMES"))
            printThreadNames();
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

// Opens the help window and closes it once it is shown.
void openAndCloseHelp(QAction *help)
{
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
}

// Runs body and returns once the modal window it opens has been shown and closed.
void openAndClose(const std::function<void()> &body)
{
    closeOnceShown(topModal);
    body();
}

void run(const std::vector<std::string> &windows, const std::vector<int> &checkpoints)
{
    auto *details = Form1->findChild<QPushButton *>(QStringLiteral("BitBtn5"));
    for (const std::string &window : windows) {
        if (window == "all") {
            // Each window in turn, as a user goes through the program: the detailed calculator
            // with its multiply and divide windows, then About and the help.
            auto *about = Form1->findChild<QAction *>(QStringLiteral("APropos1"));
            auto *help = Form1->findChild<QAction *>(QStringLiteral("Aide1"));
            cycle("all", checkpoints, [about, help] {
                insideDetailed([] {
                    for (const char *button : { "BitBtn4", "BitBtn5" }) {
                        auto *launcher = Form3->findChild<QPushButton *>(QLatin1String(button));
                        openAndClose([launcher] { launcher->click(); });
                    }
                });
                openAndClose([about] { about->trigger(); });
                openAndCloseHelp(help);
            });
        } else if (window == "detailed") {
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
            cycle("help", checkpoints, [help] { openAndCloseHelp(help); });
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
        // Threads of Qt's pool end after 30 s without work: IDLE=35 reads memory once more then.
        if (const int idle = qEnvironmentVariableIntValue("IDLE")) {
            QEventLoop wait;
            QTimer::singleShot(idle * 1000, &wait, &QEventLoop::quit);
            wait.exec();
            cycle("idle", { checkpoints.empty() ? 0 : checkpoints.back() }, [] {});
        }
        // KEEP=1 ends at once, so that heaptrack shows what was still in use as leaked.
        if (qEnvironmentVariableIntValue("KEEP"))
            std::_Exit(0);
        app.exit(0);
    });
    return app.exec();
}
