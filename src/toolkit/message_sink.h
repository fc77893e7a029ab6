// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace lorvane::toolkit {

// The program's three ways of telling the user something. Every call returns once the user
// has dismissed the message. Tests replace the real sink with a recorder.
class MessageSink
{
public:
    virtual ~MessageSink() = default;
    // A box with the given text and caption, one OK button, no icon.
    virtual void captionedBox(const QString &text, const QString &caption) = 0;
    // A dialog with the text only, captioned with the application's title, one centred OK.
    virtual void plainDialog(const QString &text, const QString &title) = 0;
    // The default error display: the text as given (period already added), a stop icon.
    virtual void errorDisplay(const QString &text, const QString &title) = 0;
};

// The sink that shows real, application-modal windows.
class DialogSink : public MessageSink
{
public:
    void captionedBox(const QString &text, const QString &caption) override;
    void plainDialog(const QString &text, const QString &title) override;
    void errorDisplay(const QString &text, const QString &title) override;
};

} // namespace lorvane::toolkit
