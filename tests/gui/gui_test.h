// SPDX-License-Identifier: GPL-3.0-or-later
// Shared fixture of the GUI tests: the program's application object on the offscreen platform,
// a recorder in place of the message dialogs, a watchdog for modal windows left open, and the
// helpers that look into the program's windows and move the pointer over them.
#pragma once

#include "toolkit/application.h"
#include "toolkit/message_sink.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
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

// The messages recorded since the last call.
inline std::vector<Message> messages()
{
    return fixture()->sink.take();
}

// Fails the current test when a modal had to be closed or a window is still visible.
#define LORVANE_CHECK_NO_LEFTOVERS(allowed)                                                        \
    do {                                                                                           \
        QCOMPARE(lorvane::test::fixture()->watchdog.takeStuck(), QString());                       \
        for (QWidget * w : QApplication::topLevelWidgets())                                        \
            if (w->isVisible() && !(allowed).contains(w))                                          \
                QFAIL(qPrintable("window left open: " + w->windowTitle()));                        \
    } while (false)

// The same, and fails it too when a message was left that the test did not look at.
#define LORVANE_CHECK_CLEAN(allowed)                                                               \
    do {                                                                                           \
        LORVANE_CHECK_NO_LEFTOVERS(allowed);                                                       \
        QCOMPARE(lorvane::test::messages(), std::vector<lorvane::test::Message> {});               \
    } while (false)

// Ends the calling test function when a helper it called has failed, as a failed QVERIFY would.
#define LORVANE_RETURN_IF_FAILED()                                                                 \
    do {                                                                                           \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)

// The child of window called name; the test binary stops when there is none.
template <typename T> T *child(const QObject *window, const QString &name)
{
    T *found = window->findChild<T *>(name);
    if (!found)
        qFatal("no child %s", qPrintable(name));
    return found;
}

// What the status bar of window shows.
inline QString status(const QWidget *window)
{
    return child<QStatusBar>(window, QStringLiteral("StatusBar1"))->currentMessage();
}

// The help viewer, null until the help was opened.
inline QWidget *helpViewer()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("helpViewer"))
            return w;
    return nullptr;
}

inline void closeHelpViewer()
{
    if (QWidget *viewer = helpViewer())
        viewer->close();
}

// Empty when the window, frame included, sits in the middle of its screen's work area.
inline QString offCentre(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect area = window->screen()->availableGeometry();
    const QPoint expected(area.x() + (area.width() - frame.width()) / 2,
        area.y() + (area.height() - frame.height()) / 2);
    if ((frame.topLeft() - expected).manhattanLength() <= 1)
        return {};
    return QStringLiteral("frame at %1,%2, centred would be %3,%4")
        .arg(frame.x())
        .arg(frame.y())
        .arg(expected.x())
        .arg(expected.y());
}

// The buttons of window that show the default frame; a test fails where a screen reader would
// read another default state than the one drawn.
inline QList<QPushButton *> framedButtons(const QWidget *window)
{
    QList<QPushButton *> framed;
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        const bool told = QAccessible::queryAccessibleInterface(button)->state().defaultButton;
        if (told != button->isDefault())
            QTest::qFail(qPrintable(button->objectName() + " told otherwise"), __FILE__, __LINE__);
        if (button->isDefault())
            framed << button;
    }
    return framed;
}

// Presses Tab count times from the focus at hand and returns the names of the controls reached.
// At each, the default frame must be on the focused button, or else on defaultButton (on none
// when null).
inline QStringList tabRound(const QWidget *window, int count, QPushButton *defaultButton)
{
    QStringList visited;
    for (int i = 0; i < count; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        visited << focus->objectName();
        auto *framed = qobject_cast<QPushButton *>(focus);
        if (!framed)
            framed = defaultButton;
        const QList<QPushButton *> expected = framed ? QList { framed } : QList<QPushButton *> {};
        if (framedButtons(window) != expected)
            QTest::qFail(qPrintable("wrong default frame with the focus on " + visited.back()),
                __FILE__, __LINE__);
    }
    return visited;
}

// Waits until the window is the one that takes the keys. Not qWaitForWindowActive: Qt counts a
// window active as soon as the window it belongs to is.
inline bool waitUntilActive(QWidget *window)
{
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window->window(); });
}

// Whether the window takes a key that the window system hands it: not while it is hidden or a
// modal window blocks it.
inline bool takesInput(QWidget *window)
{
    struct KeyCounter : QObject
    {
        int keys = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            keys += event->type() == QEvent::KeyPress;
            return false;
        }
    } counter;
    QWindow *handle = window->window()->windowHandle();
    if (!handle || !window->isVisible())
        return false;
    handle->installEventFilter(&counter);
    QTest::keyClick(handle, Qt::Key_Shift);
    handle->removeEventFilter(&counter);
    return counter.keys > 0;
}

// Shows the window and makes it the active one; false when it did not get there.
inline bool activate(QWidget *window)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    window->activateWindow();
    QApplication::setActiveWindow(window);
    return waitUntilActive(window);
}

// The application outlives the forms: forget a hint left by the last test's pointer.
inline void forgetHint(QWidget *window)
{
    QStatusTipEvent noTip { QString() };
    QCoreApplication::sendEvent(window, &noTip);
}

// Moves the pointer onto a control. Sent to the control's own window: the offscreen
// platform would give a move by position to the first window there, blocked under a modal.
inline void pointAt(QWidget *target, QPoint at = {})
{
    QWidget *window = target->window();
    QTest::mouseMove(
        window->windowHandle(), target->mapTo(window, at.isNull() ? target->rect().center() : at));
}

// The same from elsewhere first, so that the control gets a real enter event.
inline void hover(QWidget *target)
{
    pointAt(static_cast<QMainWindow *>(target->window())->centralWidget(), QPoint(1, 1));
    pointAt(target);
}

// A table of hints shown while the pointer goes from one control of a window to another.
inline void addControlHintColumns()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("tip");
}
inline void controlHintRow(
    const char *name, const char *from, const char *to, const char *hint, const char *tip)
{
    QTest::newRow(name) << from << to << hint << tip;
}
// The row's pointer, from the control called from onto the one called to: the status bar shows
// the first one's hint, then the second one's, which the application holds too.
inline void checkControlHintRow(QWidget *window)
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, hint);
    QFETCH(QString, tip);
    auto *source = child<QWidget>(window, from);
    auto *target = child<QWidget>(window, to);
    hover(source);
    QTRY_COMPARE(status(window), source->statusTip());
    pointAt(target);
    QTRY_COMPARE(status(window), hint);
    QCOMPARE(toolkit::Application::instance()->hint(), hint);
    QCOMPARE(target->toolTip(), tip);
}

// A table of hints shown while a menu item is the active one.
inline void addMenuHintColumns()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("hint");
}
inline void menuHintRow(const char *name, const char *menu, const char *action, const char *hint)
{
    QTest::newRow(name) << menu << action << hint;
}
// Opens the row's menu from the menu bar and makes the row's item the active one: the status
// bar shows its hint, which the application holds too, until the menu closes.
inline void checkMenuHintRow(QWidget *window)
{
    QFETCH(QString, menu);
    QFETCH(QString, action);
    QFETCH(QString, hint);
    auto *popup = child<QMenu>(window, menu);
    auto *item = child<QAction>(window, action);
    auto *bar = child<QMenuBar>(window, QStringLiteral("MainMenu1"));
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(popup->menuAction()).center());
    QTRY_VERIFY(popup->isVisible());
    popup->setActiveAction(item);
    QCOMPARE(status(window), hint);
    QCOMPARE(toolkit::Application::instance()->hint(), hint);
    popup->close();
    QTRY_VERIFY(!popup->isVisible());
    QCOMPARE(status(window), QString());
}

} // namespace lorvane::test

inline char *toString(const lorvane::test::Message &m)
{
    return QTest::toString(
        QStringLiteral("%1 [%2] %3")
            .arg(QLatin1String(lorvane::test::kindName(m.kind)), m.caption, m.text));
}

namespace lorvane::test {

// Runs one test class under the program's own application object.
template <typename TestClass> int runGuiTest(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    toolkit::Application app(argc, argv);
    app.setTitle(QStringLiteral("Lorvane"));
    app.setTimeSettings({});
    Fixture state;
    fixture() = &state;
    app.setMessageSink(&state.sink);
    TestClass test;
    const int result = QTest::qExec(&test, argc, argv);
    app.setMessageSink(nullptr);
    return result;
}

} // namespace lorvane::test

// A main() that runs one test class under the program's own application object.
#define LORVANE_GUI_TEST_MAIN(TestClass)                                                           \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        return lorvane::test::runGuiTest<TestClass>(argc, argv);                                   \
    }
