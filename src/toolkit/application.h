// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/time_of_day.h"
#include "toolkit/focus_keeper.h"

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <exception>
#include <functional>
#include <memory>
#include <thread>

class QTranslator;

namespace lorvane::toolkit {

class HelpViewer;
class MessageSink;

// The application object: title, help file, the current hint and its one handler, the message
// conventions, the default error display and the regional time settings.
class Application : public QApplication
{
    Q_OBJECT

public:
    Application(int &argc, char **argv);
    ~Application() override;

    // The running application object.
    static Application *instance();

    // Caption of the plain dialog and of the default error display.
    QString title() const { return m_title; }
    void setTitle(const QString &title);

    // The main window: closing it ends the program.
    QWidget *mainForm() const { return m_mainForm; }
    void setMainForm(QWidget *form) { m_mainForm = form; }

    // The help file that helpContext opens.
    void setHelpFile(const QString &path) { m_helpFile = path; }
    // Opens the help window at the topic of a context number and returns at once.
    void helpContext(int context);

    // The long hint of the menu item highlighted in a menu in use, or else of the control under
    // the pointer; empty when there is none.
    QString hint() const { return m_hint; }
    // Binds the hint event to one handler, replacing the previous one; the binding ends with owner.
    void setOnHint(QObject *owner, std::function<void()> handler);

    // Where messages go; the real dialogs unless a test installed its own sink.
    MessageSink &messages() const { return *m_sink; }
    // Installs another sink (not owned); nullptr restores the real dialogs.
    void setMessageSink(MessageSink *sink);

    // The three message conventions.
    void messageBox(const QString &text, const QString &caption);
    void showMessage(const QString &text);
    // The default error display for an error that ended a handler.
    void showException(const std::exception &error);

    const core::TimeSettings &timeSettings() const { return m_timeSettings; }
    // Replaces the regional time settings (read from the system at start and on every change).
    void setTimeSettings(const core::TimeSettings &settings);

    // The focus rule for a request that comes with no event (a screen reader's): true when
    // target must not take the focus; the field holding it says why from the event loop.
    bool refusesFocusTo(QWidget *target) { return m_focusGuard.refusesFocusTo(target); }

    bool notify(QObject *receiver, QEvent *event) override;

signals:
    void timeSettingsChanged();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setHint(const QString &hint);
    void updateHint();

    // Made first and destroyed last: notify() asks it about the events that the members below
    // still send as they go, such as the translator's removal.
    FocusGuard m_focusGuard;
    QString m_title;
    QString m_helpFile;
    QString m_hint;
    // The hint of the control under the pointer, whatever a menu shows over it.
    QString m_pointerHint;
    QPointer<QObject> m_hintOwner;
    QPointer<QWidget> m_mainForm;
    std::function<void()> m_onHint;
    std::unique_ptr<MessageSink> m_dialogs;
    MessageSink *m_sink = nullptr;
    std::unique_ptr<QTranslator> m_qtTranslator;
    // Lives beside the window that asked for it, or as its own window.
    QPointer<HelpViewer> m_helpViewer;
    core::TimeSettings m_timeSettings;
    // Connects to the session bus while the windows are built; joined before anything else goes.
    std::jthread m_sessionBus;
};

} // namespace lorvane::toolkit
