// SPDX-License-Identifier: GPL-3.0-or-later
// The monkey's session: it chooses each event as a user might, sends it, and checks the program's
// invariants over what the event did.
#pragma once

#include "Unit1.h"
#include "Unit3.h"
#include "gui_test.h"
#include "monkey_invariants.h"
#include "monkey_windows.h"
#include "texts.h"
#include "toolkit/mask_edit.h"
#include "toolkit/qt_text.h"

#include <QAbstractButton>
#include <QAction>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRandomGenerator>
#include <QSet>
#include <algorithm>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <vector>

namespace lorvane::test::monkey {

using toolkit::MaskEdit;
using toolkit::qs;
namespace msg = forms::msg;

// Longest stay in one modal window before the monkey leaves it, so that every window has its
// turn and the fixture's watchdog never finds a window open for seconds.
constexpr int maxStay = 100;
// Events in the popup of a menu before it is closed.
constexpr int maxPopupEvents = 6;

// One user action, described for the log.
struct Event
{
    QString what;
    QPointer<QWidget> target;
    bool typing = false; // may edit its target's text
    bool trigger = false; // may run a calculation: a button click, Enter, blank, Alt, a menu item
    std::function<void()> act;
    bool wholeForm = false; // typing goes into every input field of the target window
};

// What the monkey saw of one kind of window, to show a window it did not watch.
struct Tally
{
    int watched = 0; // windows, each by its identity
    int events = 0;
    int calculations = 0; // commands run and checked
};

// A field whose text the monkey watches.
struct Tracked
{
    QPointer<QLineEdit> field;
    QPointer<QWidget> window;
    bool result = false;
    bool commandWrites = false;
    QString text;
};

class Monkey : public QObject
{
public:
    Monkey(quint32 seed, int events)
        : m_seed(seed)
        , m_events(events)
        , m_rng(seed)
        , m_trace(qEnvironmentVariableIsSet("LORVANE_MONKEY_TRACE"))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~Monkey() override { QCoreApplication::instance()->removeEventFilter(this); }

    // Runs the session from the event loop; finished is called once every window it opened is
    // closed again.
    void start(std::function<void()> finished)
    {
        m_finished = std::move(finished);
        m_clock.start();
        // Form3 builds its controls when it first shows: it is hooked then, as the top window.
        hook(Form1);
        schedule(0);
    }

    QString failure() const { return m_failure; }
    int sent() const { return m_sent; }
    qint64 elapsed() const { return m_clock.elapsed(); }
    const std::map<QString, Tally> &tallies() const { return m_tallies; }
    int resultsWritten() const { return m_resultsWritten; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide && watched->isWidgetType()) {
            auto *window = static_cast<QWidget *>(watched);
            const Layout *layout = window->isWindow() ? layoutOf(window) : nullptr;
            if (layout && !(layout->inputs.isEmpty() || isTracked(window)))
                fail(QStringLiteral("%1 was shown and closed unwatched").arg(describe(window)));
        }
        return false;
    }

private:
    enum class Phase { Running, Closing, Finished };

    int roll(int n) { return n > 0 ? static_cast<int>(m_rng.bounded(quint32(n))) : 0; }
    template <typename T> T any(const QList<T> &list)
    {
        return list.at(roll(static_cast<int>(list.size())));
    }

    // Each tick is its own timer: a tick whose event opens a modal window stays inside it, and
    // the next ticks run in the modal window's event loop.
    void schedule(int ms)
    {
        QTimer::singleShot(ms, this, [this] { tick(); });
    }

    void tick()
    {
        if (m_phase == Phase::Finished)
            return;
        // Each send still running waits in the modal display it opened. One more than the modal
        // windows showing means that a display was closed and its loop is about to return.
        if (m_depth > modalsShowing()) {
            if (!m_unwinding.isValid())
                m_unwinding.start();
            if (m_unwinding.elapsed() < 2000) {
                schedule(1);
                return;
            }
            fail(QStringLiteral("a modal display goes on after its window closed"));
            // Its loop would never return: leave every loop, the test's own included.
            m_phase = Phase::Finished;
            QCoreApplication::exit(0);
            return;
        }
        m_unwinding.invalidate();
        if (QWidget *top = topWindow(); top && !QApplication::activePopupWidget())
            hook(top);
        check();
        if (m_phase == Phase::Running && m_sent >= m_events)
            m_phase = Phase::Closing;
        const Event event = m_phase != Phase::Running ? closingStep() : choose();
        if (m_phase == Phase::Finished)
            return;
        schedule(0);
        send(event);
    }

    static int modalsShowing()
    {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return int(std::count_if(windows.begin(), windows.end(), [](const QWidget *w) {
            return w->isVisible() && w->windowModality() != Qt::NonModal;
        }));
    }

    void log(const QString &line)
    {
        m_log.push_back(line);
        if (m_log.size() > 40)
            m_log.pop_front();
        // Not through Qt Test's log, which stops after a few thousand lines.
        if (m_trace)
            std::fprintf(stderr, "%s\n", qPrintable(line));
    }

    void send(const Event &event)
    {
        m_last = event;
        ++m_sent;
        log(QStringLiteral("#%1 %2").arg(m_sent).arg(event.what));
        ++m_depth;
        event.act();
        --m_depth;
    }

    bool isTracked(const QWidget *window) const
    {
        return std::any_of(m_tracked.begin(), m_tracked.end(),
            [window](const Tracked &t) { return t.field && t.window == window; });
    }

    // By identity: a window may take the place of a freed one.
    bool isHooked(const QWidget *window) const
    {
        return std::any_of(m_hooked.begin(), m_hooked.end(),
            [window](const QPointer<QWidget> &hooked) { return hooked == window; });
    }

    // Watches the fields of a window and the commands that may write them.
    void hook(QWidget *window)
    {
        const Layout *layout = layoutOf(window);
        if (!layout || isHooked(window))
            return;
        std::erase_if(m_hooked, [](const QPointer<QWidget> &hooked) { return hooked.isNull(); });
        m_hooked.emplace_back(window);
        ++m_tallies[QString::fromLatin1(window->metaObject()->className())].watched;
        QPointer<QWidget> owner(window);
        auto watch = [&](const QStringList &names, bool result) {
            for (const QString &name : names) {
                auto *field = window->findChild<QLineEdit *>(name);
                if (!field) {
                    fail(QStringLiteral("%1 has no field %2").arg(describe(window), name));
                    continue;
                }
                m_tracked.push_back(
                    { field, owner, result, result || layout->commandWritesInputs, field->text() });
            }
        };
        watch(layout->inputs, false);
        watch(layout->results, true);
        for (const QString &name : layout->commands)
            if (auto *button = window->findChild<QAbstractButton *>(name))
                connect(button, &QAbstractButton::clicked, this,
                    [this, window, name] { commandRan(window, name); });
        for (const QString &name : layout->commandActions)
            if (auto *action = window->findChild<QAction *>(name))
                connect(action, &QAction::triggered, this,
                    [this, window, name] { commandRan(window, name); });
    }

    void commandRan(const QWidget *window, const QString &name)
    {
        ++m_tallies[QString::fromLatin1(window->metaObject()->className())].calculations;
        m_commanded.insert(window);
        m_commandNames << QString::fromLatin1(window->metaObject()->className()) + u'.' + name;
    }

    // The invariants, over what the last event did.
    void check()
    {
        for (const Message &m : test::fixture()->sink.take())
            if (const QString fault = messageFault(m); !fault.isEmpty())
                fail(fault);
        if (!m_commanded.isEmpty() && !m_last.trigger)
            fail(QStringLiteral("%1 ran on an event that is no command")
                     .arg(m_commandNames.join(QStringLiteral(", "))));
        for (Tracked &t : m_tracked) {
            if (!t.field)
                continue;
            if (const auto *mask = qobject_cast<const MaskEdit *>(t.field.data()))
                if (const QString fault = maskFault(mask); !fault.isEmpty())
                    fail(fault);
            const QString now = t.field->text();
            if (now == t.text)
                continue;
            const bool commanded = m_commanded.contains(t.window.data());
            const bool typed = m_last.typing
                && (m_last.target == t.field || (m_last.wholeForm && m_last.target == t.window));
            const QString change = QStringLiteral("%1 changed from \"%2\" to \"%3\"")
                                       .arg(describe(t.field), t.text, now);
            if (t.result)
                ++m_resultsWritten;
            if (t.result && !commanded)
                fail(change + QStringLiteral(" without a command"));
            else if (!t.result && !typed
                && !(commanded && t.commandWrites && rewrittenByCommand(t.text, now)))
                fail(change
                    + (commanded ? QStringLiteral(" by a command, beyond normalising")
                                 : QStringLiteral(" without typing or a command")));
            t.text = now;
        }
        std::erase_if(m_tracked, [](const Tracked &t) { return t.field.isNull(); });
        m_commanded.clear();
        m_commandNames.clear();
    }

    void fail(const QString &why)
    {
        if (!m_failure.isEmpty())
            return;
        QStringList report {
            QStringLiteral("monkey fault after event #%1: %2").arg(m_sent).arg(why),
            QStringLiteral("replay: LORVANE_MONKEY_SEED=%1 LORVANE_MONKEY_EVENTS=%2")
                .arg(m_seed)
                .arg(m_sent),
            QStringLiteral("last events:")
        };
        for (const QString &line : m_log)
            report << QStringLiteral("  ") + line;
        m_failure = report.join(u'\n');
        // At once, in case the session cannot end.
        qWarning("%s", qPrintable(m_failure));
        if (m_phase == Phase::Running)
            m_phase = Phase::Closing;
    }

    // Closes a popup, then the modal windows from the top, then the help window; then ends.
    Event closingStep()
    {
        if (QWidget *popup = QApplication::activePopupWidget())
            return closeEvent(popup);
        if (QWidget *modal = QApplication::activeModalWidget())
            return closeEvent(modal);
        if (QWidget *viewer = helpViewer(); viewer && viewer->isVisible())
            return closeEvent(viewer);
        m_phase = Phase::Finished;
        m_finished();
        return {};
    }

    Event choose()
    {
        if (QWidget *popup = QApplication::activePopupWidget())
            return popupEvent(popup);
        m_popupEvents = 0;
        if (QWidget *viewer = helpViewer(); viewer && viewer->isVisible() && roll(10) == 0)
            return closeEvent(viewer);

        QWidget *top = topWindow();
        if (QApplication::activeWindow() != top) {
            // The user comes back to the window from the help window.
            top->activateWindow();
            QApplication::setActiveWindow(top);
        }
        const Layout *layout = layoutOf(top);
        ++m_tallies[QString::fromLatin1(top->metaObject()->className())].events;
        if (top != m_stayWindow) {
            m_stayWindow = top;
            m_stay = 0;
        }
        const bool modal = top != Form1;
        if (modal && ++m_stay > maxStay)
            return leaveEvent(top, layout);

        if (std::exchange(m_commandNext, false) && layout && !layout->commands.isEmpty())
            return commandEvent(top, *layout);
        const int r = roll(100);
        if (r < 2 && layout && !layout->inputs.isEmpty())
            return formEvent(top, *layout);
        if (r < 5 && layout && !(layout->openers.isEmpty() && layout->openerActions.isEmpty()))
            return openEvent(top, *layout);
        if (r < 12)
            return fillEvent(top);
        if (r < 60)
            return keyEvent(top);
        if (r < 63)
            return shortcutEvent(top);
        if (r < 91)
            return clickEvent(top);
        if (r < 95)
            return menuEvent(top);
        if (r < 97)
            return menuBarEvent(top);
        if (modal && r < 99)
            return closeEvent(top);
        return keyEvent(top);
    }

    static Event key(QWidget *target, Qt::Key code, Qt::KeyboardModifiers modifiers,
        const QString &name, bool typing = true)
    {
        const bool enter = code == Qt::Key_Return || code == Qt::Key_Enter;
        const bool trigger = enter || code == Qt::Key_Space || (modifiers & Qt::AltModifier);
        return { name + QStringLiteral(" -> ") + describe(target), target, typing && !enter,
            trigger, [to = QPointer<QWidget>(target), code, modifiers] {
                if (to)
                    QTest::keyClick(to, code, modifiers);
            } };
    }

    static Event character(QWidget *target, char c)
    {
        return { QStringLiteral("'%1' -> %2").arg(QLatin1Char(c)).arg(describe(target)), target,
            true, c == ' ', [to = QPointer<QWidget>(target), c] {
                if (to)
                    QTest::keyClick(to, c);
            } };
    }

    Event keyEvent(QWidget *top)
    {
        QWidget *target = keyTarget(top);
        static const QByteArray letters = "abcdefxzqAF";
        static const QByteArray signs = "+-$ :";
        struct OtherKey
        {
            int weight;
            Qt::Key key;
            const char *name;
        };
        static const OtherKey otherKeys[] = {
            { 5, Qt::Key_Tab, "Tab" },
            { 3, Qt::Key_Backtab, "Backtab" },
            { 3, Qt::Key_Return, "Return" },
            { 2, Qt::Key_Enter, "Enter" },
            { 2, Qt::Key_Escape, "Escape" },
            { 5, Qt::Key_Backspace, "Backspace" },
            { 4, Qt::Key_Delete, "Delete" },
            { 3, Qt::Key_Left, "Left" },
            { 3, Qt::Key_Right, "Right" },
            { 2, Qt::Key_Home, "Home" },
            { 2, Qt::Key_End, "End" },
            { 1, Qt::Key_F1, "F1" },
        };
        int r = roll(100);
        if (r < 40)
            // Mostly small digits, so that times come out valid and calculations run through.
            return character(target, char('0' + (roll(10) < 6 ? roll(3) : roll(10))));
        if (r < 45)
            return character(target, letters.at(roll(int(letters.size()))));
        if (r < 58)
            return character(target, signs.at(roll(int(signs.size()))));
        int total = 0;
        for (const OtherKey &s : otherKeys)
            total += s.weight;
        r = roll(total);
        for (const OtherKey &s : otherKeys) {
            if ((r -= s.weight) >= 0)
                continue;
            Qt::KeyboardModifiers modifiers;
            QString name = QLatin1String(s.name);
            if (s.key == Qt::Key_Backtab)
                modifiers = Qt::ShiftModifier;
            else if (s.key == Qt::Key_Enter)
                modifiers = Qt::KeypadModifier;
            else if (s.key >= Qt::Key_Home && s.key <= Qt::Key_Right && roll(4) == 0) {
                modifiers = Qt::ShiftModifier;
                name = QStringLiteral("Shift+") + name;
            }
            return key(target, s.key, modifiers, name);
        }
        return character(target, '0');
    }

    // A value as a user would enter it in a field of the window: mostly one that the window
    // takes, sometimes one that it refuses.
    QString value(bool masked)
    {
        auto twoDigits = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
        if (masked) {
            if (roll(5) == 0)
                return QString::number(100000 + roll(900000));
            return twoDigits(roll(24)) + twoDigits(roll(60)) + twoDigits(roll(60));
        }
        switch (roll(40)) {
        case 0:
            return QStringLiteral("-") + QString::number(1 + roll(5));
        case 1:
            return QStringLiteral("$") + QString::number(roll(256), 16).toUpper();
        case 2:
            return QStringLiteral(" ") + QString::number(roll(60));
        case 3:
            return QString::number(roll(10)) + QLatin1Char("a+: "[roll(4)]);
        case 4:
        case 5:
            return QString::number(60 + roll(200));
        default:
            return QString::number(roll(60));
        }
    }

    // Enters a value in every input field of the window, each clicked first, as a user sets up
    // a calculation; the next event often runs it.
    Event formEvent(QWidget *top, const Layout &layout)
    {
        QStringList values;
        for (const QString &name : layout.inputs)
            values << value(name.startsWith(QLatin1String("MaskEdit")));
        m_commandNext = roll(3) != 0;
        Event event { QStringLiteral("fill the window with \"%1\"")
                          .arg(values.join(QStringLiteral("\", \""))),
            top, true, false, [window = QPointer<QWidget>(top), names = layout.inputs, values] {
                for (int i = 0; window && i < names.size(); ++i) {
                    if (auto *field = window->findChild<QLineEdit *>(names[i]))
                        QTest::mouseClick(field, Qt::LeftButton);
                    // Keys go where the focus is, which a field may have kept.
                    QWidget *focus = window ? keyTarget(window) : nullptr;
                    if (!focus)
                        return;
                    QTest::keyClick(focus, Qt::Key_Home);
                    QTest::keyClick(focus, Qt::Key_End, Qt::ShiftModifier);
                    for (const QChar c : values[i])
                        QTest::keyClick(focus, c.toLatin1());
                }
            } };
        event.wholeForm = true;
        return event;
    }

    // One of the window's calculation commands: its button, the button's access key, its menu
    // item, or Enter.
    Event commandEvent(QWidget *top, const Layout &layout)
    {
        const int way = roll(4);
        if (way == 2 && !layout.commandActions.isEmpty())
            if (auto *item = top->findChild<QAction *>(any(layout.commandActions)))
                return menuItem(item);
        if (way == 3)
            return key(keyTarget(top), Qt::Key_Return, {}, QStringLiteral("Return"));
        if (auto *button = top->findChild<QAbstractButton *>(any(layout.commands))) {
            const QKeySequence access = QKeySequence::mnemonic(button->text());
            if (way == 1 && !access.isEmpty())
                return accessKey(top, access);
            return click(button);
        }
        return keyEvent(top);
    }

    // Replaces the text of the focused field with a value, then sometimes goes on with Tab.
    Event fillEvent(QWidget *top)
    {
        QWidget *target = keyTarget(top);
        auto *field = qobject_cast<QLineEdit *>(target);
        if (!field || field->isReadOnly())
            return keyEvent(top);
        const QString text = value(qobject_cast<MaskEdit *>(field) != nullptr);
        const bool tab = roll(2) == 0;
        return { QStringLiteral("fill \"%1\"%2 -> %3")
                     .arg(text, tab ? QStringLiteral(" Tab") : QString(), describe(target)),
            target, true, false, [to = QPointer<QWidget>(target), text, tab] {
                if (to)
                    QTest::keyClick(to, Qt::Key_Home);
                if (to)
                    QTest::keyClick(to, Qt::Key_End, Qt::ShiftModifier);
                for (const QChar c : text)
                    if (to)
                        QTest::keyClick(to, c.toLatin1());
                if (to && tab)
                    QTest::keyClick(to, Qt::Key_Tab);
            } };
    }

    // The access keys of the window's buttons, labels and menus.
    static QList<QKeySequence> accessKeys(QWidget *top)
    {
        QList<QKeySequence> keys;
        auto add = [&](const QString &text) {
            const QKeySequence sequence = QKeySequence::mnemonic(text);
            if (!sequence.isEmpty())
                keys << sequence;
        };
        for (QWidget *w : top->findChildren<QWidget *>()) {
            if (w->window() != top || !w->isVisibleTo(top) || !w->isEnabled())
                continue;
            if (auto *button = qobject_cast<QAbstractButton *>(w))
                add(button->text());
            else if (auto *label = qobject_cast<QLabel *>(w))
                add(label->text());
        }
        if (QMenuBar *bar = menuBarOf(top))
            for (QAction *title : bar->actions())
                add(title->text());
        return keys;
    }

    Event accessKey(QWidget *top, const QKeySequence &sequence)
    {
        QWidget *target = keyTarget(top);
        const Qt::Key code = sequence[0].key();
        Event event = key(target, code, Qt::AltModifier, sequence.toString());
        event.act = [this, to = QPointer<QWidget>(target), window = QPointer<QWidget>(top), code] {
            if (to)
                QTest::keyClick(to, code, Qt::AltModifier);
            // The key clicks at once: no button is left drawn pressed, to be released later.
            if (!window)
                return;
            for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
                if (button->isDown())
                    fail(QStringLiteral("%1 stays pressed after its key").arg(describe(button)));
            }
        };
        return event;
    }

    Event shortcutEvent(QWidget *top)
    {
        const QList<QKeySequence> keys = accessKeys(top);
        if (keys.isEmpty())
            return keyEvent(top);
        return accessKey(top, any(keys));
    }

    static QList<QWidget *> clickable(QWidget *top)
    {
        QList<QWidget *> widgets;
        for (QWidget *w : top->findChildren<QWidget *>())
            if (w->window() == top && w->isVisibleTo(top) && w->isEnabled()
                && (qobject_cast<QAbstractButton *>(w) || qobject_cast<QLineEdit *>(w)
                    || qobject_cast<QLabel *>(w)))
                widgets << w;
        return widgets;
    }

    Event click(QWidget *w)
    {
        const QPoint pos(roll(w->width()), roll(w->height()));
        return { QStringLiteral("click %1 at %2,%3").arg(describe(w)).arg(pos.x()).arg(pos.y()), w,
            false, qobject_cast<QAbstractButton *>(w) != nullptr, [to = QPointer<QWidget>(w), pos] {
                if (to)
                    QTest::mouseClick(to, Qt::LeftButton, {}, pos);
            } };
    }

    Event clickEvent(QWidget *top)
    {
        const QList<QWidget *> widgets = clickable(top);
        if (widgets.isEmpty())
            return keyEvent(top);
        return click(any(widgets));
    }

    static QList<QAction *> menuItems(QWidget *top)
    {
        QList<QAction *> items;
        if (QMenuBar *bar = menuBarOf(top))
            for (QAction *title : bar->actions())
                if (QMenu *menu = title->menu())
                    for (QAction *item : menu->actions())
                        if (!item->isSeparator() && item->isEnabled() && !item->menu())
                            items << item;
        return items;
    }

    static Event menuItem(QAction *item)
    {
        return { QStringLiteral("menu %1").arg(item->objectName()), nullptr, false, true,
            [item = QPointer<QAction>(item)] {
                if (item)
                    item->trigger();
            } };
    }

    Event menuEvent(QWidget *top)
    {
        const QList<QAction *> items = menuItems(top);
        if (items.isEmpty())
            return keyEvent(top);
        return menuItem(any(items));
    }

    // Opens one of the menus with a click on its title.
    Event menuBarEvent(QWidget *top)
    {
        QMenuBar *bar = menuBarOf(top);
        if (!bar || bar->actions().isEmpty())
            return clickEvent(top);
        QAction *title = any(bar->actions());
        const QPoint pos = bar->actionGeometry(title).center();
        return { QStringLiteral("click menu %1").arg(title->text()), bar, false, false,
            [bar = QPointer<QMenuBar>(bar), pos] {
                if (bar)
                    QTest::mouseClick(bar, Qt::LeftButton, {}, pos);
            } };
    }

    Event popupEvent(QWidget *popup)
    {
        static const Qt::Key keys[] = { Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Left,
            Qt::Key_Right, Qt::Key_Return, Qt::Key_Escape };
        const Qt::Key code
            = ++m_popupEvents > maxPopupEvents ? Qt::Key_Escape : keys[roll(std::size(keys))];
        return key(popup, code, {}, QKeySequence(code).toString(), false);
    }

    static Event closeEvent(QWidget *window)
    {
        return { QStringLiteral("close box of %1").arg(describe(window)), window, false, false,
            [to = QPointer<QWidget>(window)] {
                if (to)
                    to->close();
            } };
    }

    // A way into another window: its button, the button's access key, or its menu item.
    Event openEvent(QWidget *top, const Layout &layout)
    {
        const int way = roll(3);
        if (way < 2 && !layout.openers.isEmpty()) {
            if (auto *button = top->findChild<QAbstractButton *>(any(layout.openers))) {
                const QKeySequence access = QKeySequence::mnemonic(button->text());
                if (way == 1 && !access.isEmpty())
                    return accessKey(top, access);
                return click(button);
            }
        }
        if (!layout.openerActions.isEmpty())
            if (auto *item = top->findChild<QAction *>(any(layout.openerActions)))
                return menuItem(item);
        return keyEvent(top);
    }

    // A way out of a modal window: Escape, its closing button, or its close box.
    Event leaveEvent(QWidget *top, const Layout *layout)
    {
        switch (roll(3)) {
        case 0:
            return key(keyTarget(top), Qt::Key_Escape, {}, QStringLiteral("Escape"));
        case 1:
            if (layout && !layout->closers.isEmpty())
                if (auto *button = top->findChild<QAbstractButton *>(any(layout->closers)))
                    return click(button);
            break;
        default:
            break;
        }
        return closeEvent(top);
    }

    const quint32 m_seed;
    const int m_events;
    QRandomGenerator m_rng;
    const bool m_trace;
    std::function<void()> m_finished;
    Phase m_phase = Phase::Running;
    int m_sent = 0;
    int m_depth = 0;
    Event m_last;
    std::deque<QString> m_log;
    QString m_failure;
    std::vector<Tracked> m_tracked;
    std::vector<QPointer<QWidget>> m_hooked;
    QSet<const QWidget *> m_commanded;
    QStringList m_commandNames;
    QElapsedTimer m_unwinding;
    QElapsedTimer m_clock;
    std::map<QString, Tally> m_tallies;
    int m_resultsWritten = 0;
    QPointer<QWidget> m_stayWindow;
    int m_stay = 0;
    int m_popupEvents = 0;
    bool m_commandNext = false;
};

} // namespace lorvane::test::monkey
