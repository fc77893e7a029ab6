// SPDX-License-Identifier: GPL-3.0-or-later
#include "fields.h"

#include "core/integer_text.h"
#include "core/messages.h"
#include "texts.h"
#include "toolkit/accessibility.h"
#include "toolkit/application.h"
#include "toolkit/qt_text.h"

#include <QLineEdit>

namespace lorvane::forms {

using toolkit::Application;
using toolkit::qs;
using toolkit::utf8;

namespace {

// Writing the text a field already holds changes nothing, not even its caret.
void write(QLineEdit *field, const std::string &text)
{
    const QString value = qs(text);
    // setText would also clear the selection and the undo history.
    if (field->text() != value)
        field->setText(value);
}

} // namespace

void normalizeFields(const Fields &fields, std::string_view boxText, std::string_view boxCaption)
{
    // One try covers the whole loop: if the second of three fields fails, the first is already
    // rewritten and the third is left as it was.
    try {
        for (QLineEdit *field : fields)
            write(field, core::NormalizeField(utf8(field->text())));
    } catch (const std::exception &) {
        // The function then returns normally, so a caller cannot tell from it that a field failed;
        // it learns that when its own re-read throws.
        Application::instance()->messageBox(qs(boxText), qs(boxCaption));
    }
}

std::int32_t readIntegerField(const QLineEdit *field)
{
    return core::TextToInteger(utf8(field->text()));
}

core::TimeTriple readTimeFields(
    const QLineEdit *hours, const QLineEdit *minutes, const QLineEdit *seconds)
{
    return core::readTimeTriple(utf8(hours->text()), utf8(minutes->text()), utf8(seconds->text()));
}

// The template in fields.h ends here too, once it has turned its refusal into text.
void writeOutcomeFields(std::optional<std::string_view> refusal, const core::ClockResult &result,
    QLineEdit *hours, QLineEdit *minutes, QLineEdit *seconds)
{
    // A refusal does not end the function: after the dialog, the result that came with it is still
    // written over the old one.
    if (refusal)
        Application::instance()->showMessage(qs(*refusal));
    write(seconds, core::IntegerToText(result.seconds));
    write(minutes, core::IntegerToText(result.minutes));
    write(hours, core::IntegerToText(result.hours));
}

void nameTimeFields(QLineEdit *hours, QLineEdit *minutes, QLineEdit *seconds, std::string_view of)
{
    namespace a11y = msg::a11y;
    // The inner call puts in the part, the outer one what the part belongs to.
    auto name = [of](std::string_view part) {
        return qs(core::msg::fillIn(core::msg::fillIn(a11y::fieldOf, part), of));
    };
    hours->setAccessibleName(name(a11y::hours));
    minutes->setAccessibleName(name(a11y::minutes));
    seconds->setAccessibleName(name(a11y::seconds));
}

void announceResult(const Fields &fields)
{
    // Needs at least three fields, in the order hours, minutes, seconds. at() throws when one is
    // missing, but front() on an empty list is undefined.
    announceResult(
        fields.front()->window(), fields.at(0)->text(), fields.at(1)->text(), fields.at(2)->text());
}

void announceResult(
    QWidget *window, const QString &hours, const QString &minutes, const QString &seconds)
{
    const QString time = toolkit::spokenTime(hours, minutes, seconds);
    toolkit::announce(window, qs(core::msg::fillIn(msg::a11y::resultIs, utf8(time))));
}

void padSingleDigitFields(const Fields &fields)
{
    // A field holding "5" becomes "05"; one holding "12" keeps its text and its caret.
    for (QLineEdit *field : fields)
        write(field, core::PadSingleDigits(utf8(field->text())));
}

} // namespace lorvane::forms
