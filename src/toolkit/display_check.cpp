// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/display_check.h"

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

namespace lorvane::toolkit {

namespace {

// A message as Qt gave it, kept with copies of its context.
struct HeldMessage
{
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

// The session bus thread may log while the application object is being made.
std::mutex heldLock;
std::vector<HeldMessage> held;
// What the program says in place of Qt's abort.
std::string_view noDisplay;

void holdOrFail(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        // The only fatal message there is Qt's failure to start a platform plugin; the
        // warnings before it explain that failure in Qt's terms, and go with it.
        std::fwrite(noDisplay.data(), 1, noDisplay.size(), stderr);
        std::fflush(stderr);
        // Nothing of Qt's half-made objects may run now: no destructors, no exit handlers.
        std::_Exit(1);
    }
    const std::lock_guard lock(heldLock);
    held.push_back({ type, context.file, context.function, context.category, context.line, text });
}

// Qt tells a missing file or category from an empty one.
const char *orNull(const QByteArray &bytes)
{
    return bytes.isNull() ? nullptr : bytes.constData();
}

} // namespace

DisplayCheck::DisplayCheck(std::string_view message)
    : m_previous((noDisplay = message, qInstallMessageHandler(holdOrFail)))
{ }

DisplayCheck::~DisplayCheck()
{
    end();
}

void DisplayCheck::end()
{
    if (std::exchange(m_ended, true))
        return;
    qInstallMessageHandler(m_previous);
    std::vector<HeldMessage> messages;
    {
        const std::lock_guard lock(heldLock);
        messages.swap(held);
    }
    for (const HeldMessage &message : messages) {
        const QMessageLogContext context(
            orNull(message.file), message.line, orNull(message.function), orNull(message.category));
        qt_message_output(message.type, context, message.text);
    }
}

} // namespace lorvane::toolkit
