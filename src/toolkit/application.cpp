// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/application.h"

#include "core/errors.h"
#include "toolkit/accessibility.h"
#include "toolkit/bit_btn.h"
#include "toolkit/final_period.h"
#include "toolkit/guard.h"
#include "toolkit/help_viewer.h"
#include "toolkit/message_sink.h"
#include "toolkit/qt_text.h"
#include "toolkit/regional_settings.h"
#include "toolkit/single_line.h"
#include "toolkit/texts.h"

#include <QAbstractEventDispatcher>
#include <QCursor>
#include <QDBusConnection>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusTipEvent>
#include <QTranslator>
#include <memory>
#include <new>
#include <optional>

namespace lorvane::toolkit {

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
    , m_dialogs(std::make_unique<DialogSink>())
    , m_sink(m_dialogs.get())
    , m_qtTranslator(std::make_unique<QTranslator>())
    , m_timeSettings(timeSettingsFrom(QLocale::system()))
{
    // On a desktop Qt's screen-reader bridge and its menu bar ask the session bus questions as
    // the first window is built, and wait for it: connecting (or starting a bus where the
    // session has none) takes longer than building that window. The connection is made here on
    // a thread of its own, and Qt finds it made.
    if (const QString platform = platformName();
        platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland")))
        m_sessionBus = std::jthread([] { QDBusConnection::sessionBus(); });
    // The program speaks French whatever the user's locale: Qt's own texts too.
    if (m_qtTranslator->load(
            QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(m_qtTranslator.get());
    installAccessibility();
    // The program's texts are French and figures: Qt lays them out glyph by glyph, without
    // HarfBuzz (so without ligatures or kerning; a script that needs shaping still has it). Its
    // tables of each face took 0.7 MiB at start-up, and shaping most of the help's first layout.
    QFont unshaped = font();
    unshaped.setStyleStrategy(QFont::PreferNoShaping);
    setFont(unshaped);
    // Access keys are clicked from the application's filters, after those installed later: the
    // menu bar's, put in when Alt goes down, must see the key too, or the release of Alt hands it
    // the keyboard.
    installEventFilter(this);
    // The main window alone decides when the program ends.
    setQuitOnLastWindowClosed(false);
    // Menus open and close without telling: the hint is looked at again whenever the event loop
    // has nothing left to do.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
        &Application::updateHint);
}

Application::~Application()
{
    delete m_helpViewer;
}

Application *Application::instance()
{
    return static_cast<Application *>(QCoreApplication::instance());
}

void Application::setTitle(const QString &title)
{
    // Not the display name: Qt would append it to every window's title bar.
    m_title = title;
}

void Application::helpContext(int context)
{
    if (!m_helpViewer)
        m_helpViewer = new HelpViewer(m_title);
    m_helpViewer->showTopic(m_helpFile, context);
}

void Application::setOnHint(QObject *owner, std::function<void()> handler)
{
    m_hintOwner = owner;
    m_onHint = std::move(handler);
}

namespace {

// The hint of what is highlighted in a menu in use; nothing while no menu is in use.
std::optional<QString> highlightedMenuHint()
{
    if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
        const QAction *item = menu->activeAction();
        return item ? item->statusTip() : QString();
    }
    // From the keyboard, the menu bar keeps its highlight once its menu has closed.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *form = qobject_cast<QMainWindow *>(window);
        auto *bar
            = form && form->isVisible() ? qobject_cast<QMenuBar *>(form->menuWidget()) : nullptr;
        if (bar && bar->activeAction())
            return bar->activeAction()->statusTip();
    }
    return std::nullopt;
}

// The long hint of the control under the pointer in a window that a modal one blocks: Qt gives
// such a window no pointer events, so no status tips. Nothing when the pointer is elsewhere.
std::optional<QString> blockedPointerHint()
{
    const QWidget *modal = QApplication::activeModalWidget();
    if (!modal)
        return std::nullopt;
    // Over the modal window itself, which stays above the windows it blocks, Qt's tips tell it;
    // this spares the window system the question of which window is there.
    const QPoint pointer = QCursor::pos();
    if (modal->frameGeometry().contains(pointer))
        return std::nullopt;
    const QWidget *under = QApplication::widgetAt(pointer);
    if (!under || !blockedByModal(under->window()))
        return std::nullopt;
    // As Qt's own status tips go: the control's, else that of the nearest one around it.
    for (const QWidget *w = under; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (!w->statusTip().isEmpty())
            return w->statusTip();
    }
    return QString();
}

} // namespace

void Application::updateHint()
{
    setHint(highlightedMenuHint().value_or(blockedPointerHint().value_or(m_pointerHint)));
}

void Application::setHint(const QString &hint)
{
    if (hint == m_hint)
        return;
    m_hint = hint;
    if (m_onHint && m_hintOwner)
        m_onHint();
}

void Application::setMessageSink(MessageSink *sink)
{
    m_sink = sink ? sink : m_dialogs.get();
}

void Application::messageBox(const QString &text, const QString &caption)
{
    m_sink->captionedBox(text, caption);
}

void Application::showMessage(const QString &text)
{
    m_sink->plainDialog(text, m_title);
}

void Application::showException(const std::exception &error)
{
    // The library's own texts are English; running out of memory gets one of ours.
    const std::string_view message
        = dynamic_cast<const std::bad_alloc *>(&error) ? msg::outOfMemory : core::messageOf(error);
    m_sink->errorDisplay(qs(withFinalPeriod(message)), m_title);
}

void Application::setTimeSettings(const core::TimeSettings &settings)
{
    if (settings == m_timeSettings)
        return;
    m_timeSettings = settings;
    emit timeSettingsChanged();
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    // Status tips become the one current hint; no window shows them by itself.
    if (event->type() == QEvent::StatusTip) {
        // A menu's own tips may come before or after the pointer's: menus are read as they are.
        if (!qobject_cast<QMenu *>(receiver) && !qobject_cast<QMenuBar *>(receiver))
            m_pointerHint = static_cast<QStatusTipEvent *>(event)->tip();
        updateHint();
        return true;
    }
    if (event->type() == QEvent::Polish)
        keepSingleLine(receiver);
    if (m_focusGuard.refuses(receiver, event))
        return true;
    // Only the left button takes the focus to what it clicks. Qt gives it for any button, and
    // only to a press from the window system: the others are delivered as if sent.
    if (FocusGuard::isOtherButtonPress(event) && event->spontaneous()) {
        const std::unique_ptr<QEvent> press(event->clone());
        const bool done = sendEvent(receiver, press.get());
        event->setAccepted(press->isAccepted());
        return done;
    }
    // The last net: no exception may cross Qt's event loop.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        showException(error);
    } catch (...) {
        showException(core::Error(std::string(msg::unknownError)));
    }
    return true;
}

bool Application::eventFilter(QObject *watched, QEvent *event)
{
    return clickOnAccessKey(watched, event) || QApplication::eventFilter(watched, event);
}

bool Application::event(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange)
        setTimeSettings(timeSettingsFrom(QLocale::system()));
    return QApplication::event(event);
}

} // namespace lorvane::toolkit
