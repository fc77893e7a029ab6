// SPDX-License-Identifier: GPL-3.0-or-later
// Under a Wayland compositor (run by on-wayland): what the program tells the compositor of its
// windows, read from the client's protocol log, and how it answers the compositor's requests.
// Headless compositors have no input seat: buttons are pressed from inside.
#include "gui_test.h"

#include "Unit1.h"
#include "Unit3.h"
#include "core/errors.h"
#include "forms.h"
#include "toolkit/title_bar.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLibraryInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>
#include <map>
#include <optional>

using namespace lorvane;

namespace {

// The toplevel windows of a protocol log, in the order they were made; an object number is used
// again once its window is gone.
struct Toplevel
{
    QString title;
    std::optional<size_t> parent;
    std::map<QString, QString> requests;
};

std::vector<Toplevel> toplevelsInLog()
{
    QFile file(qEnvironmentVariable("LORVANE_PROTOCOL_LOG"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression made(QStringLiteral(R"(new id xdg_toplevel@(\d+)\))"));
    static const QRegularExpression request(
        QStringLiteral(R"(-> xdg_toplevel@(\d+)\.(\w+)\((.*)\)$)"));
    static const QRegularExpression parentArgument(QStringLiteral(R"(^xdg_toplevel@(\d+)$)"));
    std::vector<Toplevel> toplevels;
    std::map<int, size_t> current;
    const auto unquoted = [](const QString &argument) { return argument.mid(1).chopped(1); };
    for (const QByteArray &bytes : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(bytes);
        if (const auto m = made.match(line); m.hasMatch()) {
            current[m.captured(1).toInt()] = toplevels.size();
            toplevels.emplace_back();
            continue;
        }
        const auto m = request.match(line);
        if (!m.hasMatch() || !current.count(m.captured(1).toInt()))
            continue;
        Toplevel &toplevel = toplevels[current[m.captured(1).toInt()]];
        const QString name = m.captured(2);
        const QString argument = m.captured(3);
        toplevel.requests[name] = argument;
        if (name == QLatin1String("set_title"))
            toplevel.title = unquoted(argument);
        else if (name == QLatin1String("set_parent")) {
            const auto p = parentArgument.match(argument);
            toplevel.parent = p.hasMatch() && current.count(p.captured(1).toInt())
                ? std::optional(current[p.captured(1).toInt()])
                : std::nullopt;
        } else if (name == QLatin1String("destroy"))
            current.erase(m.captured(1).toInt());
    }
    return toplevels;
}

// The title of the window that the last window titled title was made the child of: empty
// when none, "not shown" when there is no such window.
QString ownerInLog(const QString &title)
{
    const std::vector<Toplevel> toplevels = toplevelsInLog();
    for (auto each = toplevels.rbegin(); each != toplevels.rend(); ++each) {
        if (each->title == title)
            return each->parent ? toplevels[*each->parent].title : QString();
    }
    return QStringLiteral("not shown");
}

// Opens a window of the program from the window on top: a button or menu item of it by name,
// or one of the three boxes.
void open(QWidget *from, const QString &step)
{
    auto *app = toolkit::Application::instance();
    if (step == QLatin1String("box"))
        app->messageBox(QStringLiteral("Les valeurs entrées doivent être des nombres entiers."),
            QStringLiteral("Erreur de saisie"));
    else if (step == QLatin1String("dialog"))
        app->showMessage(QStringLiteral("Il est impossible de diviser deux horaires."));
    else if (step == QLatin1String("error"))
        app->showException(core::ConvertError("'x' n'est pas une valeur entière correcte"));
    else if (auto *button = from->findChild<QPushButton *>(step))
        button->click();
    else
        test::child<QAction>(from, step)->trigger();
}

// Opens each window of the path from the one before, runs check on the last while they all
// show, then closes them again.
void openPath(QWidget *from, QStringList path, const std::function<void(QWidget *)> &check)
{
    if (path.isEmpty()) {
        check(from);
        return;
    }
    const QString step = path.takeFirst();
    test::onModal([from, path, check](QWidget *modal) {
        if (modal == from)
            return;
        openPath(modal, path, check);
        modal->close();
    });
    open(from, step);
}

// The surfaces destroyed in the protocol log, from its byte from on, while the compositor had
// not answered their last frame yet (its callback's done event), as "wl_surface@N".
QStringList surfacesGoneBeforeTheirFrameWasAnswered(qint64 from)
{
    QFile file(qEnvironmentVariable("LORVANE_PROTOCOL_LOG"));
    if (!file.open(QIODevice::ReadOnly) || !file.seek(from))
        return { QStringLiteral("no protocol log") };
    static const QRegularExpression frame(
        QStringLiteral(R"(-> wl_surface@(\d+)\.frame\(new id wl_callback@(\d+)\))"));
    static const QRegularExpression done(QStringLiteral(R"(\] wl_callback@(\d+)\.done\()"));
    static const QRegularExpression destroyed(
        QStringLiteral(R"(-> wl_surface@(\d+)\.destroy\(\))"));
    // Each surface's unanswered frame: its callback's number.
    std::map<QString, QString> awaited;
    QStringList gone;
    for (const QByteArray &bytes : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(bytes);
        if (const auto m = frame.match(line); m.hasMatch()) {
            awaited[m.captured(1)] = m.captured(2);
        } else if (const auto d = done.match(line); d.hasMatch()) {
            std::erase_if(awaited, [&](const auto &each) { return each.second == d.captured(1); });
        } else if (const auto x = destroyed.match(line); x.hasMatch()) {
            if (awaited.erase(x.captured(1)))
                gone << QStringLiteral("wl_surface@") + x.captured(1);
        }
    }
    return gone;
}

// Presses key on the window that which() finds, as soon as it is exposed: before the compositor
// has answered its first frame. Only the press: it closes the window, and the release would
// reach the window below.
void pressOnceExposed(std::function<QWidget *()> which, Qt::Key key)
{
    auto *poll = new QTimer;
    poll->setInterval(0);
    QObject::connect(poll, &QTimer::timeout, [poll, which, key] {
        QWidget *window = which();
        if (!window || !window->isVisible() || !window->windowHandle()
            || !window->windowHandle()->isExposed())
            return;
        poll->deleteLater();
        poll->stop();
        QTest::keyPress(window->windowHandle(), key);
    });
    poll->start();
}

// The compositor's close request to a window: sway's own, its kill command, where the test runs
// under sway; elsewhere as Qt's Wayland platform hands a compositor's request on, by
// QWindow::close().
void requestClose(QWidget *window)
{
    if (!qEnvironmentVariableIsSet("SWAYSOCK")) {
        window->windowHandle()->close();
        return;
    }
    const auto swaymsg = [](const QStringList &arguments) {
        QProcess command;
        command.start(QStringLiteral("swaymsg"), arguments);
        command.waitForFinished(5000);
        return command.readAllStandardOutput();
    };
    // The window's node in sway's tree: ours, and titled as it is.
    std::function<qint64(const QJsonObject &)> find = [&](const QJsonObject &node) -> qint64 {
        if (node.value(QStringLiteral("pid")).toInteger() == QCoreApplication::applicationPid()
            && node.value(QStringLiteral("name")).toString() == window->windowTitle())
            return node.value(QStringLiteral("id")).toInteger();
        for (const char *children : { "nodes", "floating_nodes" }) {
            for (const QJsonValue child : node.value(QLatin1String(children)).toArray()) {
                if (const qint64 id = find(child.toObject()))
                    return id;
            }
        }
        return 0;
    };
    const qint64 id = find(
        QJsonDocument::fromJson(swaymsg({ QStringLiteral("-t"), QStringLiteral("get_tree") }))
            .object());
    QVERIFY2(id, qPrintable(window->windowTitle() + " not in sway's tree"));
    swaymsg({ QStringLiteral("[con_id=%1] kill").arg(id) });
    // The request comes back to us as an event.
    QTest::qWait(300);
}

// What the title bar offers: its caption and buttons. Qt's decorations, drawn where the window
// has a frame, show minimise, maximise and close on every window.
QString titleBarOf(QWidget *window)
{
    if (!window->windowHandle()->frameMargins().isNull())
        return window->windowTitle() + QStringLiteral(": minimise maximise close");
    auto *bar
        = window->findChild<QWidget *>(QStringLiteral("titleBar"), Qt::FindDirectChildrenOnly);
    if (!bar)
        return window->windowTitle() + QStringLiteral(": the compositor's");
    QStringList offered;
    for (const auto *button : bar->findChildren<QToolButton *>())
        offered << button->objectName().remove(QStringLiteral("Button"));
    return bar->findChild<QLabel *>()->text() + QStringLiteral(": ")
        + offered.join(QLatin1Char(' '));
}

// With LORVANE_WAYLAND_SHOTS set to a folder (scripts/wayland-screenshots), a picture of the
// whole screen there, named after the row: where the compositor put the windows.
void shootScreen()
{
    const QString folder = qEnvironmentVariable("LORVANE_WAYLAND_SHOTS");
    if (folder.isEmpty())
        return;
    QTest::qWait(300);
    QProcess shooter;
    shooter.setWorkingDirectory(folder);
    shooter.start(QStringLiteral("weston-screenshooter"), QStringList {});
    static_cast<void>(
        QTest::qWaitFor([&] { return shooter.state() == QProcess::NotRunning; }, 5000));
    const QDir dir(folder);
    for (const QString &shot : dir.entryList({ QStringLiteral("wayland-screenshot*.png") }))
        QFile::rename(dir.filePath(shot),
            dir.filePath(QString::fromUtf8(QTest::currentDataTag()).replace(' ', '-') + ".png"));
}

} // namespace

class WaylandTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Forms> m_forms;

private slots:
    void initTestCase()
    {
        if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            QSKIP("not on Wayland");
        toolkit::Application::instance()->setMessageSink(nullptr);
    }

    void init()
    {
        m_forms = std::make_unique<Forms>();
        QVERIFY(QTest::qWaitForWindowExposed((Form1->show(), Form1)));
    }

    void cleanup()
    {
        m_forms.reset();
        LORVANE_CHECK_NO_LEFTOVERS(QList<QWidget *> {});
    }

    void eachWindowBelongsToTheWindowItCameFrom_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("owner");
        const auto row = [](const char *name, QStringList path, const char *title,
                             const char *owner) {
            QTest::newRow(name) << path << QString::fromUtf8(title) << QString::fromUtf8(owner);
        };
        const QString details = QStringLiteral("BitBtn5");
        row("main window", {}, "Lorvane", "");
        row("detailed calculator", { details }, "Lorvane (détails)", "Lorvane");
        row("About window", { "APropos1" }, "A Propos de Lorvane", "Lorvane");
        row("About window over the detailed calculator", { details, "APropos1" },
            "A Propos de Lorvane", "Lorvane (détails)");
        row("multiply window", { details, "BitBtn4" }, "Multiplier", "Lorvane (détails)");
        row("divide window", { details, "BitBtn5" }, "Diviser", "Lorvane (détails)");
        row("captioned box", { "box" }, "Erreur de saisie", "Lorvane");
        row("captioned box over the multiply window", { details, "BitBtn4", "box" },
            "Erreur de saisie", "Multiplier");
        row("plain dialog over the detailed calculator", { details, "dialog" }, "Lorvane",
            "Lorvane (détails)");
        row("error display", { "error" }, "Lorvane", "Lorvane");
    }
    void eachWindowBelongsToTheWindowItCameFrom()
    {
        QFETCH(QStringList, path);
        QFETCH(QString, title);
        QFETCH(QString, owner);
        bool checked = false;
        openPath(Form1, path, [&](QWidget *top) {
            QCOMPARE(top->windowTitle(), title);
            QCOMPARE(ownerInLog(title), owner);
            checked = true;
        });
        QVERIFY(checked);
    }

    // Qt 6.4's Wayland platform frees a frame's callback twice, and the program crashes, when a
    // window hides just as the compositor answers that frame: a window waits for the answer.
    void aWindowClosedAtOnceWaitsForItsLastFrame_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("key");
        QTest::newRow("captioned box, Return") << QStringLiteral("box") << int(Qt::Key_Return);
        QTest::newRow("detailed calculator, Escape")
            << QStringLiteral("BitBtn5") << int(Qt::Key_Escape);
        QTest::newRow("About window, Return") << QStringLiteral("APropos1") << int(Qt::Key_Return);
        QTest::newRow("help window, Escape") << QStringLiteral("BitBtn3") << int(Qt::Key_Escape);
    }
    void aWindowClosedAtOnceWaitsForItsLastFrame()
    {
        QFETCH(QString, window);
        QFETCH(int, key);
        toolkit::Application::instance()->setHelpFile(QStringLiteral(LORVANE_TEST_HELP_FILE));
        const qint64 from = QFileInfo(qEnvironmentVariable("LORVANE_PROTOCOL_LOG")).size();
        const bool help = window == QLatin1String("BitBtn3");
        pressOnceExposed(help ? test::helpViewer : QApplication::activeModalWidget, Qt::Key(key));
        open(Form1, window);
        if (help)
            QTRY_VERIFY(test::helpViewer() && !test::helpViewer()->isVisible());
        // The log is written as the program goes: what it asked of the compositor is in it.
        QCOMPARE(surfacesGoneBeforeTheirFrameWasAnswered(from), QStringList());
    }

    // The compositor's close request reaches the main window past the modal one: Qt's Wayland
    // platform closes the window it names as QWindow::close() does.
    void aCloseRequestUnderAModalWindowIsRefused_data()
    {
        QTest::addColumn<QString>("step");
        QTest::newRow("detailed calculator") << QStringLiteral("BitBtn5");
        QTest::newRow("About window") << QStringLiteral("APropos1");
        QTest::newRow("multiply window") << QStringLiteral("BitBtn5,BitBtn4");
        QTest::newRow("captioned box") << QStringLiteral("box");
    }
    void aCloseRequestUnderAModalWindowIsRefused()
    {
        QFETCH(QString, step);
        bool checked = false;
        openPath(Form1, step.split(QLatin1Char(',')), [&](QWidget *modal) {
            for (QWidget *under :
                { static_cast<QWidget *>(Form1), static_cast<QWidget *>(Form3) }) {
                if (under->isVisible() && under != modal) {
                    requestClose(under);
                    LORVANE_RETURN_IF_FAILED();
                    QVERIFY(under->isVisible());
                }
            }
            QVERIFY(modal->isVisible());
            checked = true;
        });
        QVERIFY(checked);
        QVERIFY(Form1->isVisible());
    }

    // The help window is the desktop's own viewer beside the program: no modal window blocks it.
    void theHelpWindowAnswersWhateverModalWindowShows_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("helpFirst");
        QTest::newRow("detailed calculator") << QStringLiteral("BitBtn5") << true;
        QTest::newRow("About window") << QStringLiteral("APropos1") << true;
        QTest::newRow("multiply window") << QStringLiteral("BitBtn5,BitBtn4") << true;
        QTest::newRow("captioned box") << QStringLiteral("box") << true;
        QTest::newRow("opened from the detailed calculator") << QStringLiteral("BitBtn5") << false;
    }
    void theHelpWindowAnswersWhateverModalWindowShows()
    {
        QFETCH(QString, path);
        QFETCH(bool, helpFirst);
        auto *app = toolkit::Application::instance();
        app->setHelpFile(QStringLiteral(LORVANE_TEST_HELP_FILE));
        if (helpFirst)
            test::child<QPushButton>(Form1, QStringLiteral("BitBtn3"))->click();
        bool checked = false;
        openPath(Form1, path.split(QLatin1Char(',')), [&](QWidget *modal) {
            if (!helpFirst)
                app->helpContext(3);
            QWidget *help = test::helpViewer();
            QVERIFY(help && QTest::qWaitForWindowExposed(help));
            QVERIFY(test::takesInput(help));
            QVERIFY(!test::takesInput(Form1));
            // Escape closes the help window, and only that.
            QTest::keyClick(help->windowHandle(), Qt::Key_Escape);
            QVERIFY(!help->isVisible());
            QVERIFY(modal->isVisible());
            checked = true;
        });
        QVERIFY(checked);
    }

    // Fixed windows cannot be maximised; boxes and the About window not minimised either.
    void eachTitleBarOffersWhatItsWindowAllows_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QString>("titleBar");
        const auto row = [](const char *name, QStringList path, const char *titleBar) {
            QTest::newRow(name) << path << QString::fromUtf8(titleBar);
        };
        const QString details = QStringLiteral("BitBtn5");
        row("main window", {}, "Lorvane: minimise close");
        row("detailed calculator", { details }, "Lorvane (détails): minimise close");
        row("About window", { "APropos1" }, "A Propos de Lorvane: close");
        row("multiply window", { details, "BitBtn4" }, "Multiplier: minimise close");
        row("divide window", { details, "BitBtn5" }, "Diviser: minimise close");
        row("captioned box", { "box" }, "Erreur de saisie: close");
        row("plain dialog", { "dialog" }, "Lorvane: close");
        row("error display", { "error" }, "Lorvane: close");
        // Resizable: the compositor's or Qt's own, whichever the desktop gives.
        row("help window", { "BitBtn3" }, "Aide de Lorvane: minimise maximise close");
    }
    void eachTitleBarOffersWhatItsWindowAllows()
    {
        QFETCH(QStringList, path);
        QFETCH(QString, titleBar);
        // Where the compositor draws decorations (sway), they are its own.
        if (!toolkit::drawsOwnTitleBars())
            titleBar
                = titleBar.section(QLatin1Char(':'), 0, 0) + QStringLiteral(": the compositor's");
        auto *app = toolkit::Application::instance();
        app->setHelpFile(QStringLiteral(LORVANE_TEST_HELP_FILE));
        QString seen = QStringLiteral("not shown");
        if (path == QStringList { QStringLiteral("BitBtn3") }) {
            open(Form1, path.front());
            QWidget *help = test::helpViewer();
            QVERIFY(help && QTest::qWaitForWindowExposed(help));
            shootScreen();
            seen = titleBarOf(help);
            help->close();
        } else {
            openPath(Form1, path, [&](QWidget *top) {
                QVERIFY(QTest::qWaitForWindowExposed(top));
                shootScreen();
                seen = titleBarOf(top);
            });
        }
        QCOMPARE(seen, titleBar);
    }

    // Docks match a window to its desktop entry by the app id: the entry's name, not the
    // program's.
    void theProgramsWindowsCarryItsDesktopEntrysName()
    {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(LORVANE_PROGRAM), QStringList {});
        QVERIFY(program.waitForStarted());
        static const QRegularExpression appId(
            QStringLiteral("xdg_toplevel@\\d+\\.set_app_id\\(\"([^\"]*)\"\\)"));
        QByteArray protocol;
        QString seen;
        static_cast<void>(QTest::qWaitFor(
            [&] {
                protocol += program.readAllStandardError();
                const auto m = appId.match(QString::fromUtf8(protocol));
                seen = m.captured(1);
                return m.hasMatch() || program.state() == QProcess::NotRunning;
            },
            10000));
        program.kill();
        program.waitForFinished();
        QCOMPARE(seen, QStringLiteral(LORVANE_APP_ID));
    }
};

int main(int argc, char **argv)
{
    // The platform plugin comes with qt6-wayland: without it there is nothing to test.
    const QDir platforms(
        QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    if (platforms.entryList({ QStringLiteral("*qwayland*") }).isEmpty()) {
        std::puts("Qt's wayland platform is missing: skipped");
        return 77;
    }
    return lorvane::test::runGuiTest<WaylandTest>(argc, argv);
}

#include "wayland_test.moc"
