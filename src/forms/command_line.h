// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace lorvane::forms {

// What the command line asks of the program.
struct CommandLine
{
    enum class Action { Run, Help, Version, Calculate, Error };
    Action action = Action::Run;
    // The help or the version, for standard output; the error, for standard error; the
    // expression to calculate (the words after it joined by blanks); empty to run.
    QString text;
    bool timesOfDay = false; // --heure: the expression joins two times of day
    bool decimalHours = false; // --decimal: the result in decimal hours
};

// The arguments as the program received them, its name first.
QStringList argumentList(int argc, char **argv);

// Reads the program's own options (-h/--help, -v/--version, -c/--calcul EXPRESSION with
// --heure and --decimal) from arguments, its name first, passing over Qt's own (-platform
// offscreen, -style=fusion...), which the application object takes. Needs no application
// object: an option that ends the program is answered before the window system is reached.
CommandLine parseCommandLine(const QStringList &arguments);

// Prints the text of a command line on its stream; returns the exit status: 1 after an error,
// else 0.
int answerCommandLine(const CommandLine &line);

} // namespace lorvane::forms
