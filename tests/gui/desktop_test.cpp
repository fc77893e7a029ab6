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

#include <QGuiApplication>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <xcb/xcb.h>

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

template <typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_connection_t *connection()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t root()
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
}

xcb_atom_t atom(const char *name)
{
    const Owned<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection(),
            xcb_intern_atom(connection(), 0, uint16_t(std::strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

QByteArray windowProperty(xcb_window_t window, const char *name, xcb_atom_t type)
{
    const Owned<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection(),
            xcb_get_property(connection(), 0, window, atom(name), type, 0, 1024), nullptr),
        &std::free);
    if (!reply)
        return {};
    return QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())),
        xcb_get_property_value_length(reply.get()));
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

// The work area of the screen, in the X server's pixels, as the window manager sets it.
QRect workArea()
{
    const QByteArray area = windowProperty(root(), "_NET_WORKAREA", XCB_ATOM_CARDINAL);
    if (area.size() < 16)
        return {};
    const auto *v = reinterpret_cast<const uint32_t *>(area.constData());
    return QRect(int(v[0]), int(v[1]), int(v[2]), int(v[3]));
}

// Empty when the frame sits as it should in the work area: in the middle when it is centred and
// fits, else with its title bar and left edge on it; inside, when it must be.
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
    if (placement == Placement::Inside)
        return area.contains(frame) ? QString() : where + QStringLiteral(", not inside");
    if (frame.left() < area.left() || frame.top() < area.top())
        return where + QStringLiteral(", title bar off the work area");
    if (frame.width() > area.width() || frame.height() > area.height())
        return {};
    const QPoint expected(area.x() + (area.width() - frame.width()) / 2,
        area.y() + (area.height() - frame.height()) / 2);
    // Within one of the program's pixels, which are several of the server's when scaled.
    const int slack = int(std::ceil(QGuiApplication::primaryScreen()->devicePixelRatio()));
    const QPoint off = frame.topLeft() - expected;
    if (std::abs(off.x()) <= slack && std::abs(off.y()) <= slack)
        return {};
    return where + QStringLiteral(", centred would be %1,%2").arg(expected.x()).arg(expected.y());
}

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
        // openbox starts beside the test.
        QVERIFY(QTest::qWaitFor(
            [] {
                return !windowProperty(root(), "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW)
                            .isEmpty();
            },
            10000));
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
};

LORVANE_GUI_TEST_MAIN(DesktopTest)
#include "desktop_test.moc"
