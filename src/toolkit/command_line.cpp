// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/command_line.h"

#include "core/messages.h"
#include "toolkit/qt_text.h"
#include "toolkit/texts.h"
#include "toolkit/version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <cstdio>

namespace lorvane::toolkit {

namespace {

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
        if (names.contains(typed.mid(typed.startsWith(QLatin1String("--")) ? 2 : 1)))
            return typed;
    }
    return QStringLiteral("--") + names.value(0);
}

CommandLine error(std::string_view pattern, const QString &option)
{
    return { CommandLine::Action::Error, qs(core::msg::fillIn(pattern, utf8(option))) };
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
    parser.addOption(help);
    parser.addOption(version);

    if (!parser.parse(arguments)) {
        if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty())
            return error(
                msg::commandLine::unknownOption, typedOption(arguments, unknown.mid(0, 1), false));
        // The only other failure: a value given to one of our options, which take none.
        return error(msg::commandLine::unexpectedValue,
            typedOption(arguments, help.names() + version.names(), true));
    }
    if (parser.isSet(help))
        return { CommandLine::Action::Help, qs(msg::commandLine::help) };
    if (parser.isSet(version))
        return { CommandLine::Action::Version,
            qs(core::msg::fillIn(msg::commandLine::version, programVersion)) };
    return {};
}

int answerCommandLine(const CommandLine &line)
{
    const bool failed = line.action == CommandLine::Action::Error;
    const QByteArray text = line.text.toUtf8();
    std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), failed ? stderr : stdout);
    return failed ? 1 : 0;
}

} // namespace lorvane::toolkit
