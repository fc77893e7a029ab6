// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui_test.h"

#include "core/messages.h"
#include "toolkit/command_line.h"
#include "toolkit/qt_text.h"
#include "toolkit/texts.h"

#include <QProcess>
#include <QTemporaryDir>

using namespace lorvane;
using Action = toolkit::CommandLine::Action;

namespace {

namespace msg = toolkit::msg::commandLine;

const QString version = QStringLiteral("lorvane " LORVANE_VERSION "\n");

QString filled(std::string_view pattern, const char *option)
{
    return toolkit::qs(core::msg::fillIn(pattern, option));
}

} // namespace

class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void readsTheProgramsOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("text");
        const int run = int(Action::Run), help = int(Action::Help), error = int(Action::Error);
        const QString helpText = toolkit::qs(msg::help);
        QTest::newRow("none") << QStringList() << run << QString();
        QTest::newRow("a word that is no option") << QStringList { "notes" } << run << QString();
        QTest::newRow("after --, no options") << QStringList { "--", "-x" } << run << QString();
        QTest::newRow("-h") << QStringList { "-h" } << help << helpText;
        QTest::newRow("--help") << QStringList { "--help" } << help << helpText;
        QTest::newRow("-help") << QStringList { "-help" } << help << helpText;
        QTest::newRow("help before version") << QStringList { "-v", "-h" } << help << helpText;
        QTest::newRow("-v") << QStringList { "-v" } << int(Action::Version) << version;
        QTest::newRow("--version")
            << QStringList { "--version" } << int(Action::Version) << version;
        QTest::newRow("unknown long")
            << QStringList { "--verbose" } << error << filled(msg::unknownOption, "--verbose");
        QTest::newRow("unknown short")
            << QStringList { "-x" } << error << filled(msg::unknownOption, "-x");
        QTest::newRow("unknown with a value, beside help") << QStringList { "--help",
            "--size=2" } << error << filled(msg::unknownOption, "--size");
        QTest::newRow("Qt's own, passed over") << QStringList { "-platform", "offscreen",
            "--style=fusion", "-reverse", "--stylesheet", "a.qss" }
                                               << run << QString();
        QTest::newRow("Qt's value that looks like ours")
            << QStringList { "-title", "-v" } << run << QString();
        QTest::newRow("ours after Qt's")
            << QStringList { "-style", "fusion", "-v" } << int(Action::Version) << version;
        QTest::newRow("unknown after Qt's")
            << QStringList { "-reverse", "-x" } << error << filled(msg::unknownOption, "-x");
        QTest::newRow("Qt's name with a value it takes apart")
            << QStringList { "-reverse=1" } << error << filled(msg::unknownOption, "-reverse");
        QTest::newRow("a value to ours") << QStringList { "-h", "--version=2" } << error
                                         << filled(msg::unexpectedValue, "--version");
    }
    void readsTheProgramsOptions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, action);
        QFETCH(QString, text);
        const toolkit::CommandLine line
            = toolkit::parseCommandLine(QStringList { "lorvane" } + arguments);
        QCOMPARE(int(line.action), action);
        QCOMPARE(line.text, text);
    }

    // The program itself, with a display (offscreen) and with none at all: it answers and
    // exits, and never reaches its window; without a display it says it needs one.
    void programAnswersAndExits_data()
    {
        QTest::addColumn<bool>("display");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        for (const bool display : { true, false }) {
            const auto row = [display](const char *name) -> QTestData & {
                return QTest::addRow("%s, %s", display ? "offscreen" : "no display", name)
                    << display;
            };
            row("version") << QStringList { "--version" } << 0 << version << QString();
            row("help") << QStringList { "-h" } << 0 << toolkit::qs(msg::help) << QString();
            row("after Qt's options") << QStringList { "-platform", "offscreen", "-style", "fusion",
                "-v" } << 0 << version << QString();
            row("unknown") << QStringList { "--bogus" } << 1 << QString()
                           << filled(msg::unknownOption, "--bogus");
            row("unknown short") << QStringList { "-x" } << 1 << QString()
                                 << filled(msg::unknownOption, "-x");
            row("a value to ours") << QStringList { "--help=3" } << 1 << QString()
                                   << filled(msg::unexpectedValue, "--help");
        }
        QTest::newRow("no display, no options")
            << false << QStringList() << 1 << QString() << toolkit::qs(msg::noDisplay);
    }
    void programAnswersAndExits()
    {
        QFETCH(bool, display);
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        // A runtime folder of its own: Qt warns without one, and a Wayland compositor's socket
        // in the user's would be a display.
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        if (display) {
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        } else {
            // Qt's own choice of platform, with nothing to connect to.
            for (const char *name :
                { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE" })
                environment.remove(QLatin1String(name));
        }
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(LORVANE_PROGRAM), arguments);
        QVERIFY(program.waitForFinished());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), status);
        QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()), out);
        QCOMPARE(QString::fromUtf8(program.readAllStandardError()), err);
    }
};

LORVANE_GUI_TEST_MAIN(CommandLineTest)
#include "command_line_test.moc"
