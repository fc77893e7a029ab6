// SPDX-License-Identifier: GPL-3.0-or-later
#include "calcul.h"

#include "core/messages.h"
#include "core/utf8.h"
#include "texts.h"

#include <istream>
#include <ostream>

namespace core = lorvane::core;
namespace msg = lorvane::forms::msg;

namespace {

// Evaluates time expressions without a window, printing values on one stream and refusals on
// another. runCalcul takes the request's own expression, or each line of the input for "-", and
// passes it to calculate. On a fault, calculRefusal turns the byte offset and length into a
// message that ends with the text chosen here. Several faults share the windows' own messages.
std::string_view why(core::ExpressionFault fault)
{
    using Fault = core::ExpressionFault;
    switch (fault) {
    case Fault::Empty:
        return msg::calcul::empty;
    case Fault::DurationExpected:
        return msg::calcul::durationExpected;
    case Fault::OperatorExpected:
        return msg::calcul::operatorExpected;
    case Fault::ClosingParenthesisExpected:
        return msg::calcul::closingParenthesisExpected;
    case Fault::TooDeeplyNested:
        return msg::calcul::tooDeeplyNested;
    case Fault::UnexpectedCharacter:
        return msg::calcul::unexpectedCharacter;
    case Fault::MalformedDuration:
        return msg::calcul::malformedDuration;
    case Fault::MinutesOrSecondsAbove59:
        return msg::form4::above59;
    case Fault::HoursTooLarge:
        return msg::calcul::hoursTooLarge;
    case Fault::NotAnInteger:
        return msg::calcul::notAnInteger;
    case Fault::WholeNumberExpected:
        return msg::form4::inputError;
    case Fault::NegativeFactor:
        return msg::form4::negativeFactor;
    case Fault::DivisorNotPositive:
        return msg::form5::divisorNotPositive;
    case Fault::NegativeResult:
        return msg::form3::orderError;
    case Fault::NotATimeOfDay:
        return msg::form1::inputError;
    case Fault::TwoTimesExpected:
        return msg::calcul::twoTimesExpected;
    }
    return {};
}

bool isBlank(std::string_view line)
{
    // An empty line counts as blank too: the search finds nothing in it and gives npos.
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

// Evaluates one expression and prints its value or its refusal; true when it has a value.
bool calculate(const CalculRequest &request, std::string_view expression, std::size_t line,
    std::ostream &out, std::ostream &err, std::string_view decimalPoint)
{
    const core::Evaluation evaluation = core::evaluateExpression(expression,
        request.timesOfDay ? core::ExpressionKind::TimesOfDay : core::ExpressionKind::Durations);
    if (evaluation.error) {
        err << calculRefusal(expression, *evaluation.error, line);
        return false;
    }
    out << (request.decimalHours ? core::decimalHoursText(evaluation.result, decimalPoint)
                                 : core::clockText(evaluation.result))
        << '\n';
    return true;
}

} // namespace

std::string calculRefusal(
    std::string_view expression, const core::ExpressionError &error, std::size_t line)
{
    std::string text(msg::calcul::prefix);
    // An empty expression has no place to point at, so its message carries neither column nor line
    // number.
    if (error.fault == core::ExpressionFault::Empty)
        return text + std::string(msg::calcul::empty) + '\n';
    // The offset counts bytes, the column counts decoded characters from 1. In "é+x" with the
    // fault at x, the offset is 3 because é takes two bytes; two characters come before it, so the
    // column is 3.
    const std::string column
        = std::to_string(core::decodeUtf8(expression.substr(0, error.offset)).size() + 1);
    text += line == 0
        ? core::msg::fillIn(msg::calcul::column, column)
        : core::msg::fillIn(
            core::msg::fillIn(msg::calcul::lineAndColumn, std::to_string(line)), column);
    // With a length of 0 there is no text to quote, so the message says the fault is at the end.
    text += error.length == 0
        ? std::string(msg::calcul::atEnd)
        : core::msg::fillIn(msg::calcul::textAtFault,
            core::msg::printable(expression.substr(error.offset, error.length)));
    return text + std::string(why(error.fault)) + '\n';
}

int runCalcul(const CalculRequest &request, std::istream &in, std::ostream &out, std::ostream &err,
    std::string_view decimalPoint)
{
    if (request.expression != "-")
        return calculate(request, request.expression, 0, out, err, decimalPoint) ? 0 : 1;
    bool allCalculated = true;
    std::size_t number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        // getline removes only the line feed. The carriage return of a CRLF ending would otherwise
        // reach the evaluator, and would keep a blank line from being skipped.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // &= does not short-circuit: after one refusal the later lines are still calculated, and
        // the result stays false.
        if (!isBlank(line))
            allCalculated &= calculate(request, line, number, out, err, decimalPoint);
    }
    out.flush();
    return allCalculated ? 0 : 1;
}
