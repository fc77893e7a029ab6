// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit1.h"
#include "calcul.h"
#include "command_line.h"
#include "forms.h"
#include "texts.h"
#include "toolkit/application.h"
#include "toolkit/display_check.h"
#include "toolkit/font_config.h"
#include "toolkit/help_fonts.h"
#include "toolkit/installed_file.h"
#include "toolkit/picture.h"
#include "toolkit/qt_text.h"

#include <clocale>
#include <cstdio>
#include <ext/stdio_filebuf.h>
#include <istream>
#include <ostream>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// The command line's calculations, on the standard files through streams of their own:
// <iostream> would set up the standard streams at every start, and the window would keep a
// third of a MiB more of the C++ library for them.
int calculate(const CalculRequest &request)
{
    using Buffer = __gnu_cxx::stdio_filebuf<char>;
    Buffer input(stdin, std::ios::in);
    Buffer output(stdout, std::ios::out);
    Buffer errors(stderr, std::ios::out);
    std::istream in(&input);
    std::ostream out(&output);
    std::ostream err(&errors);
    // As with std::cin and std::cerr: what was printed shows before the next line is read or a
    // refusal is printed.
    in.tie(&out);
    err.tie(&out);
    err.setf(std::ios::unitbuf);
    // The decimal point of the user's LC_NUMERIC, as printf writes it.
    std::setlocale(LC_NUMERIC, "");
    return runCalcul(request, in, out, err, std::localeconv()->decimal_point);
}

} // namespace

int main(int argc, char **argv)
{
    namespace forms = lorvane::forms;
    namespace toolkit = lorvane::toolkit;
    using Action = forms::CommandLine::Action;
    // Every option that ends the program is answered here, before the application object
    // exists: such options need no display, and no window system is reached for them.
    const auto line = forms::parseCommandLine(forms::argumentList(argc, argv));
    if (line.action == Action::Calculate)
        return calculate({ toolkit::utf8(line.text), line.timesOfDay, line.decimalHours });
    if (line.action != Action::Run)
        return forms::answerCommandLine(line);
    toolkit::FontConfigReader fontConfig;
    toolkit::DisplayCheck displayCheck(forms::msg::commandLine::noDisplay);
    toolkit::Application app(argc, argv);
    displayCheck.end();
    app.setTitle(toolkit::qs(forms::msg::appTitle));
    app.setHelpFile(toolkit::installedFile(QCoreApplication::applicationDirPath(),
        QStringLiteral(LORVANE_HELP_FROM_PROGRAM), QStringLiteral(LORVANE_HELP_FILE)));
    // Lets the desktop match our windows to our menu entry and its icon: on Wayland by the app id,
    // on X11 by the windows' class, which the entry names (StartupWMClass) and which would
    // otherwise follow the name the program was started by.
    app.setDesktopFileName(QStringLiteral(LORVANE_APP_ID));
    app.setApplicationName(QStringLiteral("lorvane"));
    fontConfig.wait();
    Forms windows;
    Form1->show();
    // Drawing the icon takes longer than drawing the window: let the window show first.
    Form1->afterFirstFrame([&app] { app.setWindowIcon(toolkit::picture("lorvane")); });
    // Its fonts loaded ahead, the help does not wait for fontconfig at its first opening.
    Form1->afterFirstFrame(toolkit::loadHelpFonts);
#ifdef __GLIBC__
    // Start-up frees much more than it keeps (reading the icon theme above all): give the freed
    // pages back to the system instead of holding them for the whole run.
    Form1->afterFirstFrame([] { malloc_trim(0); });
#endif
    return app.exec();
}
