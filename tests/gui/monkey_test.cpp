// SPDX-License-Identifier: GPL-3.0-or-later
// The monkey: a seeded random session of keys and clicks over every window of the program, with
// the program's invariants checked after each event. The seed is printed at the start; a failure
// names the event and the events before it, and LORVANE_MONKEY_SEED replays the same session
// (LORVANE_MONKEY_EVENTS sets its length) in any build; LORVANE_MONKEY_TRACE prints every event.
// The session is monkey.h, what it knows of the windows monkey_windows, the invariants it checks
// monkey_invariants.
#include "gui_test.h"

#include "Unit1.h"
#include "forms.h"
#include "monkey.h"
#include "monkey_windows.h"

#include <QDateTime>
#include <QEventLoop>
#include <memory>

using namespace lorvane;
using test::Message;
using test::monkey::helpViewer;
using test::monkey::Monkey;

namespace {

// The offscreen platform says so at every raise() and popup: thousands of lines that would
// bury the seed and the report.
QtMessageHandler forwardedHandler = nullptr;
void quietPlatform(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtWarningMsg && text.startsWith(QLatin1String("This plugin does not support")))
        return;
    forwardedHandler(type, context, text);
}

// Keeps the main window open: closing it ends the program, and the session with it.
class KeepOpen : public QObject
{
public:
    int attempts = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::Close)
            return false;
        event->ignore();
        ++attempts;
        return true;
    }
};

} // namespace

class MonkeyTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Forms> m_forms;
    KeepOpen m_keepOpen;

private slots:
    void init()
    {
        toolkit::Application::instance()->setHelpFile(QStringLiteral(LORVANE_TEST_HELP_FILE));
        m_forms = std::make_unique<Forms>();
        QVERIFY(Form1);
        Form1->installEventFilter(&m_keepOpen);
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        Form1->activateWindow();
        QApplication::setActiveWindow(Form1);
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        test::fixture()->sink.take();
    }

    void cleanup()
    {
        if (QWidget *viewer = helpViewer())
            viewer->close();
        Form1->removeEventFilter(&m_keepOpen);
        LORVANE_CHECK_NO_LEFTOVERS(QList<QWidget *> { Form1 });
        QCOMPARE(test::fixture()->sink.take(), std::vector<Message> {});
        m_forms.reset();
        QVERIFY(!Form1);
    }

    void randomSessionKeepsEveryInvariant()
    {
        bool given = false;
        quint32 seed = qEnvironmentVariable("LORVANE_MONKEY_SEED").toUInt(&given);
        if (!given)
            seed = static_cast<quint32>(QDateTime::currentMSecsSinceEpoch());
        bool sized = false;
        int events = qEnvironmentVariableIntValue("LORVANE_MONKEY_EVENTS", &sized);
        if (!sized || events <= 0)
            events = 3000;
        qInfo("LORVANE_MONKEY_SEED=%u LORVANE_MONKEY_EVENTS=%d", seed, events);

        Monkey monkey(seed, events);
        QEventLoop loop;
        forwardedHandler = qInstallMessageHandler(quietPlatform);
        monkey.start([&loop] { loop.quit(); });
        loop.exec();
        qInstallMessageHandler(forwardedHandler);

        qInfo("%d events in %lld ms; result fields changed: %d; closings of the main window kept "
              "back: %d",
            monkey.sent(), monkey.elapsed(), monkey.resultsWritten(), m_keepOpen.attempts);
        for (const auto &[window, tally] : monkey.tallies())
            qInfo("%s: %d windows watched, %d events, %d calculations checked", qPrintable(window),
                tally.watched, tally.events, tally.calculations);
        if (!monkey.failure().isEmpty())
            QFAIL(qPrintable(monkey.failure()));
        // A short replay need not reach every window.
        if (events >= 1000)
            for (const char *window : { "TForm1", "TForm2", "TForm3", "TForm4", "TForm5" }) {
                const auto found = monkey.tallies().find(QLatin1String(window));
                QVERIFY2(found != monkey.tallies().end() && found->second.events > 0,
                    qPrintable(QStringLiteral("%1 never visited (seed %2)")
                                   .arg(QLatin1String(window))
                                   .arg(seed)));
            }
    }
};

LORVANE_GUI_TEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
