// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui_test.h"

#include "command_line.h"
#include "core/messages.h"
#include "texts.h"
#include "toolkit/qt_text.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace lorvane;
using Action = forms::CommandLine::Action;

namespace {

namespace msg = forms::msg::commandLine;

// Ends in a newline because it is compared whole, both with the text the parser returns and with
// the bytes the program prints. LORVANE_VERSION has to be a string literal for the pieces to join
// at compile time.
const QString version = QStringLiteral("lorvane " LORVANE_VERSION "\n");

// environment as on a machine without any display: Qt's own choice of platform, with nothing to
// connect to.
QProcessEnvironment withoutDisplay(
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment())
{
    // DISPLAY and WAYLAND_DISPLAY name servers to connect to, while the other two steer Qt's
    // choice of platform. A leftover QT_QPA_PLATFORM=offscreen would let the program start where
    // these tests expect it to find no display.
    for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE" })
        environment.remove(QLatin1String(name));
    return environment;
}

// Builds the expected message from the program's own pattern, so a reworded text needs no change
// here. The option must be given as it is to appear, with control characters already written as
// escapes.
QString filled(std::string_view pattern, const char *option)
{
    return toolkit::qs(core::msg::fillIn(pattern, option));
}

// A session bus that takes connections and never says a word: the socket listens, and nothing
// ever reads from it or answers.
class SilentBus
{
public:
    // Each failure leaves m_address empty, which is how the caller learns of it. No accept() is
    // needed: the kernel completes connections to a listening socket by itself, up to its backlog,
    // so a client connects and then waits for a reply.
    explicit SilentBus(const QString &path)
        : m_socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        // Zeroed so that the path copied in below is followed by a NUL.
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        // A name that fills sun_path completely is refused as well, since it would leave no room
        // for the closing NUL. With the 108 bytes Linux has there, 107 is the longest that passes.
        if (m_socket < 0 || name.size() >= qsizetype(sizeof address.sun_path))
            return;
        std::copy(name.begin(), name.end(), address.sun_path);
        if (::bind(m_socket, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
            && ::listen(m_socket, 16) == 0)
            m_address = QStringLiteral("unix:path=") + path;
    }
    // Closing does not remove the socket's file. That goes with the temporary folder the test puts
    // it in.
    ~SilentBus()
    {
        if (m_socket >= 0)
            ::close(m_socket);
    }
    // A copy would close the same descriptor a second time.
    SilentBus(const SilentBus &) = delete;
    SilentBus &operator=(const SilentBus &) = delete;

    // Its address, empty when it could not listen.
    QString address() const { return m_address; }

private:
    // Negative when socket() failed; the destructor then has nothing to close.
    int m_socket;
    QString m_address;
};

// The processes whose environment holds mark ("NAME=value"), by their name and number.
QStringList processesMarked(const QByteArray &mark)
{
    QStringList found;
    // /proc also lists folders such as "self", whose name toInt() turns into 0. They are dropped,
    // otherwise a process could be found twice.
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        // The environment is a run of NUL-separated entries, and one of them must equal mark
        // entirely, so a value that merely begins the same way does not match. Processes whose
        // environment may not be read, or that have just ended, are passed over.
        QFile environ(QStringLiteral("/proc/%1/environ").arg(pid));
        if (pid.toInt() <= 0 || !environ.open(QIODevice::ReadOnly)
            || !environ.readAll().split('\0').contains(mark))
            continue;
        QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
        // comm ends in a newline, which trimmed() takes off. A process that ended since its
        // environment was read is left out.
        if (comm.open(QIODevice::ReadOnly))
            found << QString::fromLatin1(comm.readAll()).trimmed() + QLatin1Char(' ') + pid;
    }
    return found;
}

} // namespace

// Checks the command line at two levels: the parser called directly, then the built program run as
// a child process with its exit code and output compared. Qt Test calls each slot once per row of
// the slot with the same name plus _data, where there is one. The child's environment is set up
// for each run, since the display, the locale and the session bus are what the cases vary.
class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void readsTheProgramsOptions_data()
    {
        // QFETCH finds columns by name and type, so these must agree with the test below. The
        // action travels as an int, which needs no metatype declared for the enum.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("text");
        const int run = int(Action::Run), help = int(Action::Help), error = int(Action::Error);
        const QString helpText = toolkit::qs(msg::help);
        QTest::newRow("none") << QStringList() << run << QString();
        QTest::newRow("a word that is no option") << QStringList { "notes" } << run << QString();
        // "--" ends the options, so the -x after it is a plain word and no error.
        QTest::newRow("after --, no options") << QStringList { "--", "-x" } << run << QString();
        QTest::newRow("-h") << QStringList { "-h" } << help << helpText;
        QTest::newRow("--help") << QStringList { "--help" } << help << helpText;
        QTest::newRow("-help") << QStringList { "-help" } << help << helpText;
        // Help wins although -v comes first: the order of the two does not decide.
        QTest::newRow("help before version") << QStringList { "-v", "-h" } << help << helpText;
        QTest::newRow("-v") << QStringList { "-v" } << int(Action::Version) << version;
        QTest::newRow("--version")
            << QStringList { "--version" } << int(Action::Version) << version;
        QTest::newRow("unknown long")
            << QStringList { "--verbose" } << error << filled(msg::unknownOption, "--verbose");
        QTest::newRow("unknown short")
            << QStringList { "-x" } << error << filled(msg::unknownOption, "-x");
        // What goes to the terminal carries no command of its own.
        QTest::newRow("unknown, control characters shown escaped")
            << QStringList { "--\x1b[31mRED\x07" } << error
            << filled(msg::unknownOption, "--\\x1B[31mRED\\x07");
        // U+009B is the two bytes C2 9B in UTF-8, and the escape shows each byte.
        QTest::newRow("unknown, a C1 control shown escaped")
            << QStringList { QString::fromUtf8("-\u009b2J") } << error
            << filled(msg::unknownOption, "-\\xC2\\x9B2J");
        // With nothing before the "=" there is no name to report, so the message shows the whole
        // word.
        QTest::newRow("no name before =")
            << QStringList { "-=" } << error << filled(msg::unknownOption, "-=");
        QTest::newRow("no name before =, two dashes")
            << QStringList { "--=x" } << error << filled(msg::unknownOption, "--=x");
        // An error outweighs a valid --help before it. Only the name is reported, without "=2".
        QTest::newRow("unknown with a value, beside help") << QStringList { "--help",
            "--size=2" } << error << filled(msg::unknownOption, "--size");
        // Covers the forms Qt's options take: the value in the next word, the value after "=", and
        // no value at all.
        QTest::newRow("Qt's own, passed over") << QStringList { "-platform", "offscreen",
            "--style=fusion", "-reverse", "--stylesheet", "a.qss" }
                                               << run << QString();
        // -title takes the next word whatever it looks like, so -v is a window title here and no
        // request for the version.
        QTest::newRow("Qt's value that looks like ours")
            << QStringList { "-title", "-v" } << run << QString();
        QTest::newRow("ours after Qt's")
            << QStringList { "-style", "fusion", "-v" } << int(Action::Version) << version;
        // -reverse takes no value, so the word after it must still be examined.
        QTest::newRow("unknown after Qt's")
            << QStringList { "-reverse", "-x" } << error << filled(msg::unknownOption, "-x");
        // -reverse is a plain switch. With a value attached it no longer counts as Qt's and is
        // reported by its name alone.
        QTest::newRow("Qt's name with a value it takes apart")
            << QStringList { "-reverse=1" } << error << filled(msg::unknownOption, "-reverse");
        QTest::newRow("a value to ours") << QStringList { "-h", "--version=2" } << error
                                         << filled(msg::unexpectedValue, "--version");
        QTest::newRow("a value to --heure") << QStringList { "--heure=1", "-c", "1:00" } << error
                                            << filled(msg::unexpectedValue, "--heure");
        const int calculate = int(Action::Calculate);
        QTest::newRow("-c") << QStringList { "-c", "1:00" } << calculate << "1:00";
        // The shell splits an unquoted expression into words; they are put together again with
        // single spaces.
        QTest::newRow("--calcul=, words after it joined")
            << QStringList { "--calcul=1:00", "+", "2:00" } << calculate << "1:00 + 2:00";
        // A lone "-" is accepted as the expression. The program takes it to mean standard input,
        // as the rows further down show.
        QTest::newRow("-c takes a value that starts with -")
            << QStringList { "-c", "-" } << calculate << "-";
        // -c is the last word, so there is nothing left to take as its expression.
        QTest::newRow("-c without a value")
            << QStringList { "--heure", "-c" } << error << filled(msg::missingExpression, "-c");
        QTest::newRow("--decimal without -c")
            << QStringList { "--decimal" } << error << filled(msg::onlyWithCalcul, "--decimal");
    }
    void readsTheProgramsOptions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, action);
        QFETCH(QString, text);
        // The parser expects the program's name as the first element, as in argv.
        const forms::CommandLine line
            = forms::parseCommandLine(QStringList { "lorvane" } + arguments);
        QCOMPARE(int(line.action), action);
        QCOMPARE(line.text, text);
    }

    void readsTheCalculationsKind()
    {
        const auto line = [](const QStringList &arguments) {
            return forms::parseCommandLine(QStringList { "lorvane" } + arguments);
        };
        // Both kinds are off unless asked for. The options count on either side of the expression:
        // --heure comes after it below and --decimal before it.
        QVERIFY(!line({ "-c", "1:00" }).timesOfDay);
        QVERIFY(!line({ "-c", "1:00" }).decimalHours);
        QVERIFY(line({ "-c", "1:00", "--heure" }).timesOfDay);
        QVERIFY(line({ "--decimal", "-c", "1:00" }).decimalHours);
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
            // Fills the display column and returns the row, so each use below appends only the
            // other four values. The display is part of the row's name, which keeps the names of
            // the two rounds distinct.
            const auto row = [display](const char *name) -> QTestData & {
                return QTest::addRow("%s, %s", display ? "offscreen" : "no display", name)
                    << display;
            };
            row("version") << QStringList { "--version" } << 0 << version << QString();
            row("help") << QStringList { "-h" } << 0 << toolkit::qs(msg::help) << QString();
            row("after Qt's options") << QStringList { "-platform", "offscreen", "-style", "fusion",
                "-v" } << 0 << version << QString();
            // Errors go to standard error with exit code 1 and leave standard output empty;
            // answers do the reverse with exit code 0.
            row("unknown") << QStringList { "--bogus" } << 1 << QString()
                           << filled(msg::unknownOption, "--bogus");
            row("unknown short") << QStringList { "-x" } << 1 << QString()
                                 << filled(msg::unknownOption, "-x");
            row("a value to ours") << QStringList { "--help=3" } << 1 << QString()
                                   << filled(msg::unexpectedValue, "--help");
        }
        // Only without a display: with one, a start without options would go on to the window and
        // not exit by itself.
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
            // Works on a copy of the environment given, so the private runtime folder set above is
            // kept.
            environment = withoutDisplay(environment);
        }
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(LORVANE_PROGRAM), arguments);
        // Also false when the program could not be started or is still running after QProcess's
        // default 30 seconds.
        QVERIFY(program.waitForFinished());
        // Checked before the exit code, which means nothing after a crash.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), status);
        QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()), out);
        QCOMPARE(QString::fromUtf8(program.readAllStandardError()), err);
    }

    // Calculations from the shell, on a machine without any display.
    void calculatesWithoutADisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        const auto row = [](const char *name, QStringList arguments, int status, QString out,
                             QString err, QByteArray input = {}) {
            // The columns have input second, while the helper takes it last so that most rows can
            // leave it out.
            QTest::newRow(name) << arguments << input << status << out << err;
        };
        row("a week's durations", { "-c", "7:30 + 8:15 + 6:45" }, 0, "22:30:00\n", {});
        // 1:30:45 is 5445 seconds; three times that is 16335, or 4:32:15.
        row("multiplied", { "-c", "1:30:45 * 3" }, 0, "04:32:15\n", {});
        row("divided, below the second dropped", { "-c", "10:00:00 ÷ 3" }, 0, "03:20:00\n", {});
        row("unquoted words", { "-c", "1:00", "+", "2:00" }, 0, "03:00:00\n", {});
        // The sum is 24:45:00, and a time of day starts again from zero at midnight.
        row("times of day past midnight", { "--heure", "-c", "22:30:00 + 02:15:00" }, 0,
            "00:45:00\n", {});
        // The distance between the two times, whichever comes first, and not 22 hours. Without
        // --heure, a smaller first value is an error, as in the row "a negative result".
        row("the gap between times of day", { "--heure", "-c", "08:00:00 - 10:00:00" }, 0,
            "02:00:00\n", {});
        row("decimal hours in the C locale", { "--decimal", "-c", "7:45" }, 0, "7.75\n", {});
        row("a duration times a duration", { "-c", "1:00 * 1:00" }, 1, {},
            "lorvane : colonne 8 : « 1:00 » : Les valeurs entrées doivent être des nombres "
            "entiers.\n");
        row("minutes above 59", { "-c", "1:60 + 1:00" }, 1, {},
            "lorvane : colonne 1 : « 1:60 » : Les minutes et secondes ne peuvent être supèrieures "
            "à 59\n");
        // The sign belongs to the number: "-2" is quoted as one operand, starting at column 8.
        row("a negative factor", { "-c", "1:00 * -2" }, 1, {},
            "lorvane : colonne 8 : « -2 » : Le nombre par lequel vous voulez multiplier ne doit "
            "pas être négatif\n");
        row("a divisor below 1", { "-c", "10:00 / 0" }, 1, {},
            "lorvane : colonne 9 : « 0 » : Le chiffre par lequel vous voulez diviser ne doit pas "
            "être  infèrieur ou égal à 0.\n");
        // No single operand is at fault, so the message points at column 1 and quotes the whole
        // subtraction.
        row("a negative result", { "-c", "1:00 - 2:00" }, 1, {},
            "lorvane : colonne 1 : « 1:00 - 2:00 » : Erreur : La première heure doit être  "
            "supèrieure à la deuxième pour effectuer la soustraction.\n");
        // The expression has 7 characters, and the message points at column 8, one past the last.
        row("the end too soon", { "-c", "(1:00 +" }, 1, {},
            "lorvane : colonne 8 : à la fin : une durée (H:MM:SS ou H:MM) est attendue\n");
        // "×" takes two bytes in UTF-8, so counting bytes would give column 9.
        row("columns in characters", { "-c", "1:00 × é" }, 1, {},
            "lorvane : colonne 8 : « é » : ce caractère n'a pas sa place ici\n");
        row("control characters shown escaped", { "-c", "1:00 \x1b[31m" }, 1, {},
            "lorvane : colonne 6 : « \\x1B » : un opérateur (+, -, * ou /) est attendu\n");
        row("empty", { "-c", "" }, 1, {}, "lorvane : l'expression est vide\n");
        row("beyond a day", { "--heure", "-c", "24:00:00 + 1:00" }, 1, {},
            "lorvane : colonne 1 : « 24:00:00 » : La saisie ne constitue pas un format d'heure  "
            "reconnu.\n");
        row("standard input, every line computed", { "--calcul", "-" }, 1, "02:00:00\n04:00:00\n",
            "lorvane : ligne 4, colonne 1 : « 1:60 » : Les minutes et secondes ne peuvent être "
            "supèrieures à 59\n",
            "1:00 + 1:00\n\n \t\n1:60\n2:00 * 2\r\n");
        // 18 seconds are 0.005 hours, shown as 0.01 with two decimals. The last line is computed
        // although no newline ends it.
        row("standard input in decimal hours", { "--decimal", "-c", "-" }, 0, "1.50\n0.01\n", {},
            "1:30\n0:00:18");
    }
    void calculatesWithoutADisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QProcessEnvironment environment = withoutDisplay();
        // LC_ALL overrides the other locale variables, so the decimal point expected above does
        // not depend on the user's settings.
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(LORVANE_PROGRAM), arguments);
        program.write(input);
        // Marks the end of the input once it is written. Without it, a program reading standard
        // input would wait for more until the test gave up.
        program.closeWriteChannel();
        QVERIFY(program.waitForFinished());
        QCOMPARE(program.exitCode(), status);
        QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()), out);
        QCOMPARE(QString::fromUtf8(program.readAllStandardError()), err);
    }

    // The decimal point is LC_NUMERIC's: a comma in French.
    void decimalHoursFollowTheLocale()
    {
        QTemporaryDir locales;
        QVERIFY(locales.isValid());
        QProcess localedef;
        // Compiles the locale into a folder of the test's own, so the machine need not have French
        // installed. The folder carries the very name LC_ALL asks for below.
        localedef.start(QStringLiteral("localedef"),
            { "-i", "fr_FR", "-f", "UTF-8", locales.filePath(QStringLiteral("fr_FR.UTF-8")) });
        // A missing localedef ends up here too, as a process that never started does not finish.
        // The test is then skipped, not failed.
        if (!localedef.waitForFinished() || localedef.exitCode() != 0)
            QSKIP("localedef cannot build the French locale here");
        QProcessEnvironment environment = withoutDisplay();
        // glibc looks for compiled locales in the folder LOCPATH names.
        environment.insert(QStringLiteral("LOCPATH"), locales.path());
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("fr_FR.UTF-8"));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(LORVANE_PROGRAM), { "--decimal", "-c", "7:45" });
        QVERIFY(program.waitForFinished());
        QCOMPARE(program.readAllStandardOutput(), QByteArray("7,75\n"));
    }

    // An option that ends the program does no bus work: a session bus that takes the connection
    // and never answers does not hold it, and without a bus none is started for it.
    void endingOptionsNeedNoBus_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::newRow("unknown") << QStringList { "--bogus" } << 1;
        QTest::newRow("unknown after Qt's options") << QStringList { "-reverse", "-x" } << 1;
        QTest::newRow("a value to ours") << QStringList { "--help=1" } << 1;
        QTest::newRow("help") << QStringList { "--help" } << 0;
        QTest::newRow("version") << QStringList { "-v" } << 0;
        QTest::newRow("a calculation") << QStringList { "-c", "1:00 + 1:00" } << 0;
    }
    void endingOptionsNeedNoBus()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        // A private X server for the program to start on, as on a desktop, from on-xvfb.
        const QString display = qEnvironmentVariable("LORVANE_TEST_DISPLAY");
        if (display.isEmpty())
            QSKIP("no private X server: run this test through tests/gui/on-xvfb, as ctest does");
        QTemporaryDir work;
        QVERIFY(work.isValid());
        // Declared after the folder that holds its socket, so it is closed before the folder is
        // removed.
        const SilentBus silentBus(work.filePath(QStringLiteral("bus")));
        QVERIFY(!silentBus.address().isEmpty());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Names the X11 platform outright, so an inherited choice such as offscreen cannot keep
        // the program off the private server.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), display);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), work.path());
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        // An inherited address would point the program at the accessibility bus of the session
        // running the tests.
        environment.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
        // Whatever the program starts inherits this, and is told from everybody else's by it.
        const QByteArray mark = "LORVANE_TEST_RUN=" + QFile::encodeName(work.path());
        // Children inherit it unless they clear their environment. The temporary folder's path is
        // unique, so tests running at the same time do not find each other's processes.
        environment.insert(QStringLiteral("LORVANE_TEST_RUN"), work.path());
        // Both rounds share one environment, so each must set or remove the bus address itself.
        for (const bool withBus : { false, true }) {
            if (withBus)
                environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), silentBus.address());
            else
                environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
            QProcess program;
            program.setProcessEnvironment(environment);
            program.start(QStringLiteral(LORVANE_PROGRAM), arguments);
            // Generous: it answers in milliseconds, and hangs for good when it waits for the bus.
            const bool ended = program.waitForFinished(20000);
            // A hung program is ended and waited for here, as it carries the mark too and would
            // otherwise be listed among the processes left behind.
            if (!ended) {
                program.kill();
                program.waitForFinished();
            }
            // dbus-launch, had it been run, stays on the display with the bus it started: gone
            // before the next row, which shares the display.
            const QStringList left = processesMarked(mark);
            for (const QString &process : left)
                ::kill(process.section(QLatin1Char(' '), 1).toInt(), SIGKILL);
            // The checks come after the cleaning up, because a failing one returns from the test
            // at once.
            QVERIFY2(ended, withBus ? "held by a silent bus" : "held without a bus");
            QCOMPARE(program.exitCode(), status);
            // Comparing the joined names, and not just a count, makes a failure tell which
            // processes were left.
            QCOMPARE(left.join(QLatin1Char(',')), QString());
        }
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the code moc generates for it has to be
// included here, after the class.
LORVANE_GUI_TEST_MAIN(CommandLineTest)
#include "command_line_test.moc"
