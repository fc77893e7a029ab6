// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include "core/messages.h"
#include "texts.h"
#include "toolkit/qt_text.h"
#include "version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <algorithm>
#include <cstdio>
#include <iterator>

namespace lorvane::forms {

using toolkit::qs;
using toolkit::utf8;

namespace {

// The options that Qt 6 takes out of the command line (QCoreApplication, QGuiApplication,
// QApplication and the xcb platform), each also with two dashes; a value follows as the next
// argument, and after "=" for those marked so.
struct QtOption
{
    std::string_view name;
    enum Value { None, Next, NextOrJoined } value;
};
constexpr QtOption qtOptions[] = {
    { "platform", QtOption::Next },
    { "platformpluginpath", QtOption::Next },
    { "platformtheme", QtOption::Next },
    { "plugin", QtOption::Next },
    { "qwindowgeometry", QtOption::Next },
    { "qwindowicon", QtOption::Next },
    { "qwindowtitle", QtOption::Next },
    { "geometry", QtOption::Next },
    { "icon", QtOption::Next },
    { "title", QtOption::Next },
    { "session", QtOption::Next },
    { "display", QtOption::Next },
    { "name", QtOption::Next },
    { "visual", QtOption::Next },
    { "style", QtOption::NextOrJoined },
    { "stylesheet", QtOption::NextOrJoined },
    { "qmljsdebugger", QtOption::NextOrJoined },
    { "reverse", QtOption::None },
    { "nograb", QtOption::None },
    { "dograb", QtOption::None },
    { "testability", QtOption::None },
    { "widgetcount", QtOption::None },
};

// The arguments without Qt's options and their values; after "--" nothing is an option.
QStringList withoutQtOptions(const QStringList &arguments)
{
    QStringList kept = arguments.mid(0, 1);
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QLatin1String("--")) {
            kept += arguments.mid(i);
            break;
        }
        // Qt reads "--name" as "-name".
        const QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        const auto isThis = [&name](const QtOption &qt) {
            return name == qs(qt.name)
                || (qt.value == QtOption::NextOrJoined
                    && name.startsWith(qs(qt.name) + QLatin1Char('=')));
        };
        const auto *option = std::find_if(std::begin(qtOptions), std::end(qtOptions), isThis);
        if (!argument.startsWith(QLatin1Char('-')) || option == std::end(qtOptions))
            kept << argument;
        else if (option->value != QtOption::None && !name.contains(QLatin1Char('=')))
            ++i;
    }
    return kept;
}

// The first option in arguments, as typed up to any "=value", that names one of names (and has
// a value when withValue); the parser reports names without their dashes.
QString typedOption(const QStringList &arguments, const QStringList &names, bool withValue)
{
    for (const QString &argument : arguments.mid(1)) {
        if (argument == QLatin1String("--"))
            break;
        if (!argument.startsWith(QLatin1Char('-'))
            || (withValue && !argument.contains(QLatin1Char('='))))
            continue;
        const QString typed = argument.section(QLatin1Char('='), 0, 0);
        const QString name = typed.mid(typed.startsWith(QLatin1String("--")) ? 2 : 1);
        // "-=" names no option before its "=": it is shown whole.
        if (names.contains(name))
            return name.isEmpty() ? argument : typed;
    }
    return QStringLiteral("--") + names.value(0);
}

// The option is shown as typed, but for its control characters: it goes to a terminal.
CommandLine error(std::string_view pattern, const QString &option)
{
    return { CommandLine::Action::Error,
        qs(core::msg::fillIn(pattern, core::msg::printable(utf8(option)))) };
}

} // namespace

QStringList argumentList(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

CommandLine parseCommandLine(const QStringList &arguments)
{
    // A program may be started without even its name (argc 0): no options, then.
    if (arguments.size() < 2)
        return {};
    QCommandLineParser parser;
    // "-version" reads as "--version", not as the letters -v -e -r...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // The help text is ours, in French; the parser never prints it.
    const QCommandLineOption help({ QStringLiteral("h"), QStringLiteral("help") }, QString());
    const QCommandLineOption version({ QStringLiteral("v"), QStringLiteral("version") }, QString());
    const QCommandLineOption calcul(
        { QStringLiteral("c"), QStringLiteral("calcul") }, QString(), QStringLiteral("expression"));
    const QCommandLineOption timesOfDay(QStringLiteral("heure"), QString());
    const QCommandLineOption decimalHours(QStringLiteral("decimal"), QString());
    const QStringList flags
        = help.names() + version.names() + timesOfDay.names() + decimalHours.names();
    parser.addOptions({ help, version, calcul, timesOfDay, decimalHours });

    const QStringList ours = withoutQtOptions(arguments);
    if (!parser.parse(ours)) {
        if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty())
            return error(
                msg::commandLine::unknownOption, typedOption(ours, unknown.mid(0, 1), false));
        // The only other failures: a value given to an option that takes none, or none to
        // --calcul, which can only be missing as the last argument.
        const QString last = ours.last();
        if (calcul.names().contains(last.mid(last.startsWith(QLatin1String("--")) ? 2 : 1)))
            return error(msg::commandLine::missingExpression, last);
        return error(msg::commandLine::unexpectedValue, typedOption(ours, flags, true));
    }
    if (parser.isSet(help))
        return { CommandLine::Action::Help, qs(msg::commandLine::help) };
    if (parser.isSet(version))
        return { CommandLine::Action::Version,
            qs(core::msg::fillIn(msg::commandLine::version, programVersion)) };
    if (parser.isSet(calcul)) {
        const QStringList words
            = QStringList { parser.value(calcul) } + parser.positionalArguments();
        return { CommandLine::Action::Calculate, words.join(QLatin1Char(' ')),
            parser.isSet(timesOfDay), parser.isSet(decimalHours) };
    }
    for (const QCommandLineOption *option : { &timesOfDay, &decimalHours })
        if (parser.isSet(*option))
            return error(
                msg::commandLine::onlyWithCalcul, typedOption(ours, option->names(), false));
    return {};
}

int answerCommandLine(const CommandLine &line)
{
    const bool failed = line.action == CommandLine::Action::Error;
    const QByteArray text = line.text.toUtf8();
    std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), failed ? stderr : stdout);
    return failed ? 1 : 0;
}

} // namespace lorvane::forms
