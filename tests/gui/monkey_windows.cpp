// SPDX-License-Identifier: GPL-3.0-or-later
#include "monkey_windows.h"

#include "Unit1.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <cstring>
#include <vector>

namespace lorvane::test::monkey {

namespace {

// Both bounds are included: edits(5, 7) gives Edit5, Edit6 and Edit7.
QStringList edits(int first, int last)
{
    QStringList names;
    for (int n = first; n <= last; ++n)
        names << QStringLiteral("Edit%1").arg(n);
    return names;
}

} // namespace

const Layout *layoutOf(const QWidget *window)
{
    // Built once, at the first call, and kept to the end of the program, so the pointers handed
    // out stay valid. The values follow the order of Layout's members.
    static const std::vector<Layout> layouts {
        { "TForm1", { "MaskEdit1", "MaskEdit2" }, { "Edit1" }, { "BitBtn1", "BitBtn2" },
            { "Additionner1", "Soustraire1" }, false, {}, { "BitBtn5" }, { "APropos1" } },
        { "TForm2", {}, {}, {}, {}, false, { "BitBtn1" }, {}, {} },
        { "TForm3", edits(1, 6), edits(7, 9), { "BitBtn2", "BitBtn3" },
            { "Additionner1", "Soustraire1" }, true, { "BitBtn1" }, { "BitBtn4", "BitBtn5" },
            { "Multiplier1", "Diviser1", "APropos1" } },
        { "TForm4", edits(1, 4), edits(5, 7), { "BitBtn1" }, {}, true, { "BitBtn2" }, {}, {} },
        { "TForm5", edits(1, 4), edits(5, 7), { "BitBtn1" }, {}, true, { "BitBtn2" }, {}, {} },
    };
    if (!window)
        return nullptr;
    // The names are compared by content, as equal texts need not share an address. Only the exact
    // class matches.
    for (const Layout &layout : layouts)
        if (std::strcmp(window->metaObject()->className(), layout.className) == 0)
            return &layout;
    return nullptr;
}

QString describe(const QWidget *w)
{
    if (!w)
        return QStringLiteral("(gone)");
    const QString name = w->objectName().isEmpty()
        ? QString::fromLatin1(w->metaObject()->className())
        : w->objectName();
    // A window has no prefix; a control gets its window's class, as in "TForm3.Edit2".
    if (w->isWindow())
        return name;
    return QString::fromLatin1(w->window()->metaObject()->className()) + u'.' + name;
}

QWidget *helpViewer()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("helpViewer"))
            return w;
    return nullptr;
}

// The window that takes the user's input now: the modal window on top, or the main window.
QWidget *topWindow()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return Form1;
}

// Where a key goes: the focus widget of the window.
QWidget *keyTarget(QWidget *window)
{
    // The application's focus may be in another window, or nowhere. Then the key goes to the
    // widget that this window remembers as its focus, or else to the window itself.
    QWidget *focus = QApplication::focusWidget();
    if (focus && focus->window() == window)
        return focus;
    if (QWidget *inner = window->focusWidget())
        return inner;
    return window;
}

QMenuBar *menuBarOf(QWidget *window)
{
    // Asks for menuWidget() because QMainWindow::menuBar() would create an empty bar in a window
    // that has none.
    auto *main = qobject_cast<QMainWindow *>(window);
    return main ? qobject_cast<QMenuBar *>(main->menuWidget()) : nullptr;
}

} // namespace lorvane::test::monkey
