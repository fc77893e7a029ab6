// SPDX-License-Identifier: GPL-3.0-or-later
// Shared fixture of the GUI tests: the program's application object on the offscreen platform,
// a recorder in place of the message dialogs, and a watchdog for modal windows left open.
#pragma once

#include "toolkit/application.h"
#include "toolkit/message_sink.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

namespace lorvane::test {

struct Message
{
    enum Kind { Box, Dialog, Error } kind;
    QString caption;
    QString text;
    bool operator==(const Message &) const = default;
};

inline const char *kindName(Message::Kind kind)
{
    return kind == Message::Box ? "box" : kind == Message::Dialog ? "dialog" : "error";
}

// Records every message instead of showing it; each call returns at once, as if answered.
class RecordingSink : public toolkit::MessageSink
{
public:
    void captionedBox(const QString &text, const QString &caption) override
    {
        messages.push_back({ Message::Box, caption, text });
    }
    void plainDialog(const QString &text, const QString &title) override
    {
        messages.push_back({ Message::Dialog, title, text });
    }
    void errorDisplay(const QString &text, const QString &title) override
    {
        messages.push_back({ Message::Error, title, text });
    }
    std::vector<Message> take() { return std::exchange(messages, {}); }

    std::vector<Message> messages;
};

// Closes a modal window that a test left open too long, and remembers that it had to.
class ModalWatchdog : public QObject
{
public:
    ModalWatchdog()
    {
        m_timer.setInterval(250);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            m_ticks = modal && modal == m_last ? m_ticks + 1 : 0;
            m_last = modal;
            if (modal && m_ticks >= 20) {
                m_stuck = modal->windowTitle();
                modal->close();
            }
        });
        m_timer.start();
    }
    // The caption of a modal window that had to be closed, empty when none.
    QString takeStuck() { return std::exchange(m_stuck, {}); }

private:
    QTimer m_timer;
    QWidget *m_last = nullptr;
    int m_ticks = 0;
    QString m_stuck;
};

// Runs action once the event loop is back, on the modal window then active.
inline void onModal(std::function<void(QWidget *)> action)
{
    QTimer::singleShot(0, [action] {
        if (QWidget *modal = QApplication::activeModalWidget())
            action(modal);
    });
}

// The fixture's state, shared by the test objects of one binary.
struct Fixture
{
    RecordingSink sink;
    ModalWatchdog watchdog;
};

inline Fixture *&fixture()
{
    static Fixture *current = nullptr;
    return current;
}

// Fails the current test when a modal had to be closed or a window is still visible.
#define LORVANE_CHECK_NO_LEFTOVERS(allowed)                                                       \
    do {                                                                                           \
        QCOMPARE(lorvane::test::fixture()->watchdog.takeStuck(), QString());                       \
        for (QWidget *w : QApplication::topLevelWidgets())                                         \
            if (w->isVisible() && !(allowed).contains(w))                                          \
                QFAIL(qPrintable("window left open: " + w->windowTitle()));                       \
    } while (false)

} // namespace lorvane::test

inline char *toString(const lorvane::test::Message &m)
{
    return QTest::toString(QStringLiteral("%1 [%2] %3")
                               .arg(QLatin1String(lorvane::test::kindName(m.kind)), m.caption,
                                    m.text));
}

// A main() that runs one test class under the program's own application object.
#define LORVANE_GUI_TEST_MAIN(TestClass)                                                          \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                        \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                               \
        lorvane::toolkit::Application app(argc, argv);                                             \
        app.setTitle(QStringLiteral("Lorvane"));                                                   \
        app.setTimeSettings({});                                                                   \
        lorvane::test::Fixture fixture;                                                            \
        lorvane::test::fixture() = &fixture;                                                       \
        app.setMessageSink(&fixture.sink);                                                         \
        TestClass test;                                                                            \
        const int result = QTest::qExec(&test, argc, argv);                                        \
        app.setMessageSink(nullptr);                                                               \
        return result;                                                                             \
    }
