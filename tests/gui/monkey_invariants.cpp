// SPDX-License-Identifier: GPL-3.0-or-later
#include "monkey_invariants.h"

#include "core/messages.h"
#include "core/time_fields.h"
#include "monkey_windows.h"
#include "texts.h"
#include "toolkit/application.h"
#include "toolkit/final_period.h"
#include "toolkit/mask_edit.h"
#include "toolkit/qt_text.h"
#include "toolkit/texts.h"

#include <QMenuBar>
#include <QRegularExpression>
#include <algorithm>
#include <string>
#include <vector>

namespace lorvane::test::monkey {

using toolkit::MaskEdit;
using toolkit::qs;
namespace msg = forms::msg;

namespace {

// A regular expression for a conversion error: its pattern with any text, and the final period
// of the default error display.
QRegularExpression conversionError(std::string_view pattern)
{
    const std::string_view::size_type hole = pattern.find("%s");
    const QString before = qs(pattern.substr(0, hole));
    const QString after = qs(toolkit::withFinalPeriod(pattern.substr(hole + 2)));
    return QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(before)
            + QStringLiteral(".*") + QRegularExpression::escape(after) + QStringLiteral("$"),
        QRegularExpression::DotMatchesEverythingOption);
}

} // namespace

QString messageFault(const Message &m)
{
    static const QStringList boxCaptions { qs(msg::inputErrorCaption),
        qs(msg::form3::inputErrorCaption) };
    static const QStringList boxTexts { qs(msg::form1::inputError), qs(msg::form3::inputError),
        qs(msg::form4::inputError), qs(msg::form5::inputError) };
    static const QStringList dialogTexts { qs(msg::form3::rangeError), qs(msg::form3::orderError),
        qs(msg::form3::multiplyWarning), qs(msg::form3::divideWarning),
        qs(msg::form4::negativeTime), qs(msg::form4::negativeFactor), qs(msg::form4::above59),
        qs(msg::form5::negativeTime), qs(msg::form5::outOfRange),
        qs(msg::form5::divisorNotPositive) };
    static const QString maskError = qs(toolkit::withFinalPeriod(toolkit::msg::maskIncomplete));
    static const QRegularExpression notATime = conversionError(core::msg::notATime);
    static const QRegularExpression notAnInteger = conversionError(core::msg::notAnInteger);

    const QString title = toolkit::Application::instance()->title();
    bool known = false;
    switch (m.kind) {
    case Message::Box:
        known = boxCaptions.contains(m.caption) && boxTexts.contains(m.text);
        break;
    case Message::Dialog:
        known = m.caption == title && dialogTexts.contains(m.text);
        break;
    case Message::Error:
        known = m.caption == title
            && (m.text == maskError || notATime.match(m.text).hasMatch()
                || notAnInteger.match(m.text).hasMatch());
        break;
    }
    if (known)
        return {};
    return QStringLiteral("unexpected message: %1 [%2] %3")
        .arg(QLatin1String(test::kindName(m.kind)), m.caption, m.text);
}

QString maskFault(const MaskEdit *field)
{
    const QString text = field->text();
    const QString separator = qs(toolkit::Application::instance()->timeSettings().separator);
    bool valid = text.size() == core::TimeMask::length;
    for (int i = 0; valid && i < text.size(); ++i) {
        const QChar c = text.at(i);
        valid = i == 2 || i == 5 ? QString(c) == separator : c == u'_' || (c >= u'0' && c <= u'9');
    }
    if (!valid)
        return QStringLiteral("%1 shows \"%2\", not a mask text").arg(describe(field), text);
    QString read = text;
    read.replace(u'_', u' ');
    if (field->timeText() != read)
        return QStringLiteral("%1 shows \"%2\" but reads \"%3\"")
            .arg(describe(field), text, field->timeText());
    // Only the field with the focus can be edited; it keeps the focus while incomplete. A menu
    // used from the keyboard may borrow it (a menu title is highlighted meanwhile), and the
    // menu bar may still hold it while another window is active: the field still answers for
    // it, and gets it back when its window is active again.
    const QWidget *focus = field->window()->focusWidget();
    const auto *bar = qobject_cast<const QMenuBar *>(focus);
    if (field->holdsIncompleteChange() && focus != field
        && !(bar && (bar->activeAction() || !field->window()->isActiveWindow())))
        return QStringLiteral("%1 lost the focus to %2 with the incomplete change \"%3\"")
            .arg(describe(field), describe(field->window()->focusWidget()), text);
    return {};
}

bool rewrittenByCommand(const QString &before, const QString &after)
{
    const std::string text = toolkit::utf8(before);
    std::vector<std::string> allowed { core::PadSingleDigits(text) };
    try {
        const std::string normal = core::NormalizeField(text);
        allowed.push_back(normal);
        allowed.push_back(core::PadSingleDigits(normal));
    } catch (const std::exception &) {
        // Not a number: the command leaves it as it was, or only zero-fills it.
    }
    return std::any_of(allowed.begin(), allowed.end(),
        [&](const std::string &candidate) { return qs(candidate) == after; });
}

} // namespace lorvane::test::monkey
