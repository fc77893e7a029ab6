// SPDX-License-Identifier: GPL-3.0-or-later
// What the monkey knows of the program's windows: their controls by the program's names, and
// where the user's input goes now.
#pragma once

#include <QString>
#include <QStringList>

class QMenuBar;
class QWidget;

namespace lorvane::test::monkey {

// A window's controls, by the program's names.
struct Layout
{
    const char *className;
    QStringList inputs; // typed by the user; the commands of Form3 to Form5 rewrite them too
    QStringList results; // written by commands only
    QStringList commands; // buttons that run a calculation
    QStringList commandActions; // menu items that do
    bool commandWritesInputs; // normalisation and zero fill
    QStringList closers; // buttons that end the modal display
    QStringList openers; // buttons that open another window
    QStringList openerActions; // menu items that do
};

// The layout of one of the program's windows; nullptr for any other widget.
const Layout *layoutOf(const QWidget *window);
// A widget for the log: its window's class and its name.
QString describe(const QWidget *w);
// The help window, if one is open.
QWidget *helpViewer();
// The window that takes the user's input now: the modal window on top, or the main window.
QWidget *topWindow();
// Where a key goes: the focus widget of the window.
QWidget *keyTarget(QWidget *window);
// The menu bar of a main window; nullptr without one.
QMenuBar *menuBarOf(QWidget *window);

} // namespace lorvane::test::monkey
