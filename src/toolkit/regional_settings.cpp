// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/regional_settings.h"

#include "toolkit/qt_text.h"

#include <QLocale>

namespace lorvane::toolkit {

// Reads the locale's short time format by position: the run of h gives the leading zero, the
// character behind it the separator, and an a the twelve-hour clock and its marker's side. What
// the format or locale leaves open keeps its default.
core::TimeSettings timeSettingsFrom(const QLocale &locale)
{
    core::TimeSettings settings;
    const QString format = locale.timeFormat(QLocale::ShortFormat);
    const qsizetype hour = format.indexOf(QLatin1Char('h'), 0, Qt::CaseInsensitive);
    if (hour < 0)
        return settings;
    qsizetype end = hour;
    while (end < format.size() && format.at(end).toLower() == QLatin1Char('h'))
        ++end;
    // "HH:mm" gives hour 0 and end 2, so a leading zero; "h:mm AP" gives end 1, so none.
    settings.leadingZero = end - hour >= 2;
    // The separator is what follows the hours; the masked field needs exactly one character.
    if (end < format.size() && !format.at(end).isLetterOrNumber() && !format.at(end).isSpace()
        && !format.at(end).isSurrogate())
        settings.separator = utf8(format.mid(end, 1));
    const qsizetype marker = format.indexOf(QLatin1Char('a'), 0, Qt::CaseInsensitive);
    settings.twelveHour = marker >= 0;
    settings.markerBefore = marker >= 0 && marker < hour;
    if (!locale.amText().isEmpty())
        settings.am = utf8(locale.amText());
    if (!locale.pmText().isEmpty())
        settings.pm = utf8(locale.pmText());
    return settings;
}

} // namespace lorvane::toolkit
