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
        QTest::newRow("Qt's own, not taken out") << QStringList { "-platform",
            "offscreen" } << error << filled(msg::unknownOption, "-platform");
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

    // The program itself: it answers and exits, and never reaches its window.
    void programAnswersAndExits_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::newRow("version") << QStringList { "--version" } << 0 << version << QString();
        QTest::newRow("help") << QStringList { "-h" } << 0 << toolkit::qs(msg::help) << QString();
        QTest::newRow("after Qt's options") << QStringList { "-platform", "offscreen", "-style",
            "fusion", "-v" } << 0 << version << QString();
        QTest::newRow("unknown") << QStringList { "--bogus" } << 1 << QString()
                                 << filled(msg::unknownOption, "--bogus");
        QTest::newRow("unknown after Qt's options") << QStringList { "-reverse",
            "-x" } << 1 << QString() << filled(msg::unknownOption, "-x");
    }
    void programAnswersAndExits()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QProcess program;
        // Qt warns on standard error when the session gives it no runtime folder.
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!environment.contains(QStringLiteral("XDG_RUNTIME_DIR")))
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(LORVANE_PROGRAM), arguments);
        QVERIFY(program.waitForFinished());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), status);
        QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()), out);
        QCOMPARE(QString::fromUtf8(program.readAllStandardError()), err);
    }

    void helpAndVersionNeedNoDisplay()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        for (const char *option : { "--help", "--version" }) {
            QProcess program;
            program.setProcessEnvironment(environment);
            program.start(QStringLiteral(LORVANE_PROGRAM), { QLatin1String(option) });
            QVERIFY(program.waitForFinished());
            QCOMPARE(program.exitCode(), 0);
            QVERIFY2(!program.readAllStandardOutput().isEmpty(), option);
        }
    }
};

LORVANE_GUI_TEST_MAIN(CommandLineTest)
#include "command_line_test.moc"
