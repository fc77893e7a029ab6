// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers get from our widgets beyond Qt's own: fields read as their text with
// correct attribute ranges, windows reported as dialogs, results announced. What windows call;
// each concept lives in its own file (accessible_text, field_accessible, mask_notices, announcer,
// help_accessibility, button_accessible, button_descriptions), and accessibility.cpp hands out
// their interfaces.
#pragma once

#include <QString>
#include <functional>

class QObject;
class QWidget;

namespace lorvane::toolkit {

// Installs our accessible interfaces, and has the masked field's change notices read its blanks
// as blanks, handing them on to the update handler in place before, if any. Nothing is built
// before a screen reader asks for an interface.
void installAccessibility();

// The window is reported to screen readers as a dialog, so that they read its texts.
void reportAsDialog(QWidget *window);

// Runs change without telling screen readers of the caret and selection moves it makes in
// object: the caller tells them what matters itself.
void withoutCaretNotices(QObject *object, const std::function<void()> &change);

// Has the screen reader say text from a window, without moving the focus.
void announce(QWidget *window, const QString &text);

// A time as a screen reader should say it, from its hours, minutes and seconds as decimal
// texts: "14", "00", "45" give "14 heures 0 minute 45 secondes", where the colons of "14:00:45"
// would be read out as punctuation.
QString spokenTime(const QString &hours, const QString &minutes, const QString &seconds);

// Names each button of the window by its caption and describes it by its long hint.
void describeButtons(QWidget *window);

} // namespace lorvane::toolkit
