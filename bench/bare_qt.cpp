// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of bench/startup: the least a Qt 6 Widgets program of Lorvane's shape does,
// one main window with a menu, a status bar, two line edits (three, with LORVANE_BARE_EDITS=3:
// the main window's two times and its result) and five buttons.
#include <QApplication>
#include <QGridLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>

#ifndef LORVANE_BARE_EDITS
#define LORVANE_BARE_EDITS 2
#endif

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare Qt"));

    QMenu *file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Add"));
    file->addAction(QStringLiteral("&Subtract"));
    file->addSeparator();
    file->addAction(QStringLiteral("&Quit"), &app, &QApplication::quit);
    window.statusBar()->showMessage(QStringLiteral("Ready"));

    auto *central = new QWidget(&window);
    auto *grid = new QGridLayout(central);
    grid->addWidget(new QLineEdit(QStringLiteral("08:00:00"), central), 0, 0, 1, 5);
    grid->addWidget(new QLineEdit(QStringLiteral("10:00:00"), central), 1, 0, 1, 5);
    if (LORVANE_BARE_EDITS > 2) {
        auto *result = new QLineEdit(QStringLiteral("02:00:00"), central);
        result->setReadOnly(true);
        grid->addWidget(result, 2, 0, 1, 5);
    }
    for (int i = 0; i < 5; ++i)
        grid->addWidget(new QPushButton(QStringLiteral("Button %1").arg(i + 1), central), 3, i);
    window.setCentralWidget(central);

    window.show();
    return app.exec();
}
