// SPDX-License-Identifier: GPL-3.0-or-later
// On a real X server with a window manager (run by on-desktop): the title and the frame of each
// window and box as the window system holds them, which the offscreen platform cannot show.
#include "gui_test.h"

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "core/errors.h"
#include "forms.h"
#include "toolkit/placement.h"
#include "toolkit/x11_properties.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

using namespace lorvane;

namespace {

enum class Shown {
    Main,
    Details,
    Multiply,
    Divide,
    About,
    Help,
    PlainDialog,
    CaptionedBox,
    ErrorDisplay
};
enum class Placement { Centred, Inside };

using toolkit::x11::atom;
using toolkit::x11::connection;
using toolkit::x11::Owned;

xcb_window_t root()
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
}

QByteArray windowProperty(xcb_window_t window, const char *name, xcb_atom_t type)
{
    return toolkit::x11::windowProperty(window, atom(name), type).value;
}

xcb_window_t idOf(QWidget *window)
{
    return xcb_window_t(window->winId());
}

// The title that the window manager shows.
QString netWmName(QWidget *window)
{
    return QString::fromUtf8(windowProperty(idOf(window), "_NET_WM_NAME", atom("UTF8_STRING")));
}

// The frame on the screen, once the window manager has framed the mapped window.
std::optional<QRect> frameOf(QWidget *window)
{
    const QByteArray extents
        = windowProperty(idOf(window), "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL);
    const Owned<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(
            connection(), xcb_get_window_attributes(connection(), idOf(window)), nullptr),
        &std::free);
    if (extents.size() != 16 || !attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
        return std::nullopt;
    const auto *m = reinterpret_cast<const uint32_t *>(extents.constData());
    const Owned<xcb_translate_coordinates_reply_t> at(
        xcb_translate_coordinates_reply(connection(),
            xcb_translate_coordinates(connection(), idOf(window), root(), 0, 0), nullptr),
        &std::free);
    const Owned<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection(), xcb_get_geometry(connection(), idOf(window)), nullptr),
        &std::free);
    if (!at || !geometry)
        return std::nullopt;
    return QRect(at->dst_x - int(m[0]), at->dst_y - int(m[2]), geometry->width + int(m[0] + m[1]),
        geometry->height + int(m[2] + m[3]));
}

struct Seen
{
    QString title;
    QRect frame;
};

// Waits until the window manager has framed the window and left it where it stays.
Seen look(QWidget *window)
{
    std::optional<QRect> frame;
    static_cast<void>(QTest::qWaitFor([&] { return (frame = frameOf(window)).has_value(); }, 5000));
    QTest::qWait(200);
    return { netWmName(window), frameOf(window).value_or(QRect()) };
}

// The whole screen, in the X server's pixels.
QRect screenGeometry()
{
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection())).data;
    return QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels);
}

// The work area of the screen, in the X server's pixels, as the window manager sets it.
QRect workArea()
{
    const QByteArray area = windowProperty(root(), "_NET_WORKAREA", XCB_ATOM_CARDINAL);
    if (area.size() < 16)
        return {};
    const auto *v = reinterpret_cast<const uint32_t *>(area.constData());
    return QRect(int(v[0]), int(v[1]), int(v[2]), int(v[3]));
}

// Empty when the frame sits as it should: in the middle of the screen, moved off the panels where
// it would cover one, with its title bar and left edge on the work area when larger; inside the
// work area, when it must be.
QString misplaced(const QRect &frame, Placement placement)
{
    const QRect area = workArea();
    const QString where = QStringLiteral("frame %1x%2 at %3,%4 in %5x%6")
                              .arg(frame.width())
                              .arg(frame.height())
                              .arg(frame.x())
                              .arg(frame.y())
                              .arg(area.width())
                              .arg(area.height());
    if (frame.isEmpty() || area.isEmpty())
        return where;
    // Within one of the program's pixels, which are several of the server's when scaled.
    const int slack = int(std::ceil(QGuiApplication::primaryScreen()->devicePixelRatio()));
    if (placement == Placement::Inside) {
        return area.adjusted(-slack, -slack, slack, slack).contains(frame)
            ? QString()
            : where + QStringLiteral(", not inside");
    }
    // Wider than the work area, the side border may be off it: icewm keeps the client itself
    // against the left edge, whatever it is asked once the window is mapped.
    const int border = frame.width() > area.width() ? 2 * slack : 0;
    if (frame.left() < area.left() - border || frame.top() < area.top())
        return where + QStringLiteral(", title bar off the work area");
    if (frame.width() > area.width() || frame.height() > area.height())
        return {};
    const QRect screen = screenGeometry();
    QRect expected(
        QPoint((screen.width() - frame.width()) / 2, (screen.height() - frame.height()) / 2),
        frame.size());
    expected.moveRight(std::min(expected.right(), area.right()));
    expected.moveBottom(std::min(expected.bottom(), area.bottom()));
    const QPoint off = frame.topLeft() - expected.topLeft();
    if (std::abs(off.x()) <= slack && std::abs(off.y()) <= slack)
        return {};
    return where + QStringLiteral(", centred would be %1,%2").arg(expected.x()).arg(expected.y());
}

// Real input, through the X server and the window manager, as a user's.
xcb_keycode_t keycodeOf(xcb_keysym_t keysym)
{
    const xcb_setup_t *setup = xcb_get_setup(connection());
    const int count = setup->max_keycode - setup->min_keycode + 1;
    const Owned<xcb_get_keyboard_mapping_reply_t> map(
        xcb_get_keyboard_mapping_reply(connection(),
            xcb_get_keyboard_mapping(connection(), setup->min_keycode, uint8_t(count)), nullptr),
        &std::free);
    if (!map)
        return 0;
    const xcb_keysym_t *keysyms = xcb_get_keyboard_mapping_keysyms(map.get());
    for (int code = 0; code < count; ++code) {
        for (int i = 0; i < map->keysyms_per_keycode; ++i) {
            if (keysyms[code * map->keysyms_per_keycode + i] == keysym)
                return xcb_keycode_t(setup->min_keycode + code);
        }
    }
    return 0;
}

void pressKey(xcb_keysym_t keysym)
{
    const xcb_keycode_t code = keycodeOf(keysym);
    xcb_test_fake_input(connection(), XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(connection(), XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(connection());
}

// A left click in the middle of the widget.
void clickOn(QWidget *widget)
{
    const qreal ratio = widget->devicePixelRatioF();
    const QPoint at = widget->mapToGlobal(widget->rect().center()) * ratio;
    xcb_test_fake_input(connection(), XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root(),
        int16_t(at.x()), int16_t(at.y()), 0);
    xcb_test_fake_input(connection(), XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(connection(), XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(connection());
}

// The milliseconds from its start to the first window other than those given that the window
// manager maps and Qt finds exposed.
class FirstExposed : public QObject
{
public:
    explicit FirstExposed(QList<QWindow *> already)
        : m_already(std::move(already))
    {
        m_clock.start();
        qApp->installEventFilter(this);
    }
    std::optional<qint64> milliseconds() const { return m_milliseconds; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<QWindow *>(watched);
        if (event->type() == QEvent::Expose && window && window->isExposed() && !m_milliseconds
            && !m_already.contains(window))
            m_milliseconds = m_clock.elapsed();
        return false;
    }

private:
    QList<QWindow *> m_already;
    QElapsedTimer m_clock;
    std::optional<qint64> m_milliseconds;
};

} // namespace

Q_DECLARE_METATYPE(Shown)
Q_DECLARE_METATYPE(Placement)

class DesktopTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Forms> m_forms;

private slots:
    void initTestCase()
    {
        if (!connection())
            QSKIP("not on an X server");
        // The window manager starts beside the test: it is ready once it frames a window.
        QVERIFY(QTest::qWaitFor(
            [] {
                return !windowProperty(root(), "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW)
                            .isEmpty();
            },
            10000));
        // A window mapped while the manager was still starting may be left unframed: shown again.
        QWidget probe;
        probe.resize(100, 100);
        bool framed = false;
        for (int attempt = 0; attempt < 10 && !framed; ++attempt) {
            probe.show();
            framed = QTest::qWaitFor([&] { return frameOf(&probe).has_value(); }, 1000);
            probe.hide();
        }
        QVERIFY(framed);
        // Its panels, if any, are up too.
        QVERIFY(QTest::qWaitFor([] { return !workArea().isEmpty(); }, 10000));
        QTest::qWait(300);
    }

    void init()
    {
        m_forms = std::make_unique<Forms>();
        test::messages();
    }

    void cleanup()
    {
        toolkit::Application::instance()->setMessageSink(&test::fixture()->sink);
        m_forms.reset();
        LORVANE_CHECK_CLEAN(QList<QWidget *> {});
    }

    // Run at 100 % and at 300 %, where some windows are larger than the screen.
    void eachWindowShowsItsCaptionAndSitsOnTheScreen_data()
    {
        QTest::addColumn<Shown>("shown");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<Placement>("placement");
        const auto row = [](const char *name, Shown shown, const char *caption,
                             Placement placement = Placement::Centred) {
            QTest::newRow(name) << shown << QString::fromUtf8(caption) << placement;
        };
        row("main window", Shown::Main, "Lorvane");
        row("detailed calculator", Shown::Details, "Lorvane (détails)");
        row("multiply window", Shown::Multiply, "Multiplier");
        row("divide window", Shown::Divide, "Diviser");
        row("About window", Shown::About, "A Propos de Lorvane");
        row("help window", Shown::Help, "Aide de Lorvane", Placement::Inside);
        row("plain dialog", Shown::PlainDialog, "Lorvane");
        row("captioned box", Shown::CaptionedBox, "Erreur de saisie");
        row("error display", Shown::ErrorDisplay, "Lorvane");
    }
    void eachWindowShowsItsCaptionAndSitsOnTheScreen()
    {
        QFETCH(Shown, shown);
        QFETCH(QString, caption);
        QFETCH(Placement, placement);
        auto *app = toolkit::Application::instance();
        Seen seen;
        const auto lookAtForm = [&](QWidget *form) {
            form->show();
            seen = look(form);
            form->hide();
        };
        // Boxes show modally: looked at from inside, then answered.
        // Boxes belong to the program's active window, here the main window.
        QString owner;
        const auto lookAtModal = [&] {
            Form1->show();
            QVERIFY(QTest::qWaitForWindowExposed(Form1));
            test::onModal([&](QWidget *modal) {
                seen = look(modal);
                const QByteArray transientFor
                    = windowProperty(idOf(modal), "WM_TRANSIENT_FOR", XCB_ATOM_WINDOW);
                const xcb_window_t main = idOf(Form1);
                owner = transientFor == QByteArray(reinterpret_cast<const char *>(&main), 4)
                    ? QStringLiteral("main window")
                    : QStringLiteral("another window or none");
                QTest::keyClick(modal, Qt::Key_Return);
            });
        };
        switch (shown) {
        case Shown::Main:
            lookAtForm(Form1);
            break;
        case Shown::Details:
            lookAtForm(Form3);
            break;
        case Shown::Multiply: {
            TForm4 window;
            lookAtForm(&window);
            break;
        }
        case Shown::Divide: {
            TForm5 window;
            lookAtForm(&window);
            break;
        }
        case Shown::About: {
            TForm2 window;
            lookAtForm(&window);
            break;
        }
        case Shown::Help:
            app->setHelpFile(QStringLiteral(LORVANE_TEST_HELP_FILE));
            app->helpContext(2);
            lookAtForm(test::helpViewer());
            break;
        case Shown::PlainDialog:
            app->setMessageSink(nullptr);
            lookAtModal();
            app->showMessage(QStringLiteral("Il est impossible de diviser deux horaires."));
            break;
        case Shown::CaptionedBox:
            app->setMessageSink(nullptr);
            lookAtModal();
            app->messageBox(
                QStringLiteral("Les valeurs entrées doivent être des nombres entiers."), caption);
            break;
        case Shown::ErrorDisplay:
            app->setMessageSink(nullptr);
            lookAtModal();
            app->showException(core::ConvertError("'x' n'est pas une valeur entière correcte"));
            break;
        }
        QCOMPARE(seen.title, caption);
        QCOMPARE(misplaced(seen.frame, placement), QString());
        if (shown == Shown::PlainDialog || shown == Shown::CaptionedBox
            || shown == Shown::ErrorDisplay)
            QCOMPARE(owner, QStringLiteral("main window"));
    }

    // Some window managers hand a hidden window back at its frame's place.
    // A frame that someone wrote into the window's properties, too large for any screen, is
    // taken as unknown: the window is placed as if none was there.
    void absurdFrameExtentsChangeNothing_data()
    {
        QTest::addColumn<QList<quint32>>("extents"); // left, right, top, bottom
        const quint32 most = 2147483647;
        QTest::newRow("2147483647 all round") << QList<quint32> { most, most, most, most };
        QTest::newRow("2147483647 and 1") << QList<quint32> { most, 1, 1, most };
        QTest::newRow("100000 all round") << QList<quint32> { 100000, 100000, 100000, 100000 };
        QTest::newRow("4294967295 all round")
            << QList<quint32> { 4294967295, 4294967295, 4294967295, 4294967295 };
    }
    void absurdFrameExtentsChangeNothing()
    {
        QFETCH(QList<quint32>, extents);
        // Never shown: the window manager writes nothing on them.
        QWidget plain;
        QWidget written;
        for (QWidget *window : { &plain, &written }) {
            window->setWindowFlag(Qt::Dialog);
            window->resize(300, 200);
        }
        xcb_change_property(connection(), XCB_PROP_MODE_REPLACE, idOf(&written),
            atom("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 32, 4, extents.constData());
        xcb_flush(connection());
        QCOMPARE(
            windowProperty(idOf(&written), "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL).size(), 16);
        toolkit::centreOnScreen(plain);
        toolkit::centreOnScreen(written);
        QCOMPARE(written.geometry(), plain.geometry());
        QVERIFY(written.screen()->geometry().contains(written.geometry()));
    }

    void detailedWindowReopensWhereItWas()
    {
        QList<QRect> frames;
        for (int opening = 0; opening < 5; ++opening) {
            test::onModal([&](QWidget *modal) {
                frames << look(modal).frame;
                modal->close();
            });
            Form3->showModal();
            // Long enough for the window manager to have let the window go.
            QTest::qWait(300);
        }
        QCOMPARE(frames, QList<QRect>(5, frames.value(0)));
        QCOMPARE(misplaced(frames.value(0), Placement::Centred), QString());
    }

    // Nothing waits for the window manager: the box is up as soon as it answers. The bound only
    // catches a hang; the time is printed.
    void firstBoxShowsSoonAfterReturn()
    {
        auto *app = toolkit::Application::instance();
        Form1->show();
        static_cast<void>(look(Form1));
        app->setMessageSink(nullptr);
        // Both fields blank: a box for each, then the error display, each answered once up.
        QTimer answer;
        connect(&answer, &QTimer::timeout, [] {
            QWidget *modal = QApplication::activeModalWidget();
            if (modal && modal->windowHandle()->isExposed())
                QTest::keyClick(modal, Qt::Key_Return);
        });
        answer.start(50);
        const FirstExposed box({ Form1->windowHandle() });
        QTest::keyClick(Form1, Qt::Key_Return);
        answer.stop();
        QVERIFY(box.milliseconds().has_value());
        qInfo("first box exposed %lld ms after Return", *box.milliseconds());
        QVERIFY(*box.milliseconds() < 2000);
        Form1->hide();
    }
    // The help window is the desktop's viewer beside the program: it takes keys and clicks
    // whatever modal window shows, and its Escape closes the help only.
    void helpAnswersOverTheDetailedWindow_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("Escape") << true;
        QTest::newRow("click on its close button") << false;
    }
    void helpAnswersOverTheDetailedWindow()
    {
        QFETCH(bool, byKey);
        if (QGuiApplication::primaryScreen()->devicePixelRatio() > 1)
            QSKIP("scaled up, the detailed window covers the help window");
        auto *app = toolkit::Application::instance();
        Form1->show();
        static_cast<void>(look(Form1));
        app->setHelpFile(QStringLiteral(LORVANE_TEST_HELP_FILE));
        app->helpContext(1);
        QWidget *help = test::helpViewer();
        static_cast<void>(look(help));
        bool active = false, helpClosed = false, detailsStayed = false;
        test::onModal([&](QWidget *modal) {
            static_cast<void>(look(modal));
            // As a user would: a click on the help text brings it forward.
            clickOn(help->findChild<QTextBrowser *>());
            active = QTest::qWaitFor([help] { return QApplication::activeWindow() == help; }, 3000);
            if (byKey) {
                pressKey(0xff1b); // Escape
            } else {
                const auto buttons = help->findChildren<QPushButton *>();
                clickOn(buttons.value(buttons.size() - 1));
            }
            helpClosed = QTest::qWaitFor([help] { return !help->isVisible(); }, 3000);
            QTest::qWait(100);
            detailsStayed = modal->isVisible();
            modal->close();
        });
        Form3->showModal();
        Form1->hide();
        test::closeHelpViewer();
        QVERIFY(active);
        QVERIFY(helpClosed);
        QVERIFY(detailsStayed);
    }

    // The three boxes have the one OK push button of the platform's plain boxes, without the
    // picture that the desktop's theme puts on the buttons of its own dialogs.
    void boxesHaveOnePlainOkButton_data()
    {
        QTest::addColumn<Shown>("shown");
        QTest::newRow("plain dialog") << Shown::PlainDialog;
        QTest::newRow("captioned box") << Shown::CaptionedBox;
        QTest::newRow("error display") << Shown::ErrorDisplay;
    }
    void boxesHaveOnePlainOkButton()
    {
        QFETCH(Shown, shown);
        auto *app = toolkit::Application::instance();
        app->setMessageSink(nullptr);
        QStringList buttons;
        test::onModal([&](QWidget *modal) {
            static_cast<void>(QTest::qWaitForWindowExposed(modal));
            for (QPushButton *button : modal->findChildren<QPushButton *>()) {
                if (button->isVisible())
                    buttons << button->text()
                            + (button->icon().isNull() ? QString() : QStringLiteral(", pictured"));
            }
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        const QString text = QStringLiteral("Les minutes doivent être comprises entre 0 et 59");
        if (shown == Shown::PlainDialog)
            app->showMessage(text);
        else if (shown == Shown::CaptionedBox)
            app->messageBox(text, QStringLiteral("Erreur de saisie"));
        else
            app->showException(core::ConvertError(text.toStdString()));
        QCOMPARE(buttons, QStringList { QStringLiteral("OK") });
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }
};

LORVANE_GUI_TEST_MAIN(DesktopTest)
#include "desktop_test.moc"
