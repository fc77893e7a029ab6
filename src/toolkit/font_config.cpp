// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/font_config.h"

#include <clocale>
#include <cstddef>

#ifdef LORVANE_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#include <sched.h>
#endif

namespace lorvane::toolkit {

FontConfigReader::FontConfigReader()
{
#ifdef LORVANE_HAVE_FONTCONFIG
    // fontconfig reads the environment, and the numbers in its files in the locale, as it goes.
    // Qt takes a launcher's startup id out of the environment while it connects to X: then the
    // configuration is read where it always was. Qt sets the locale from the environment first
    // thing: set here as it will be, it does not change under the reader.
    if (qEnvironmentVariableIsSet("DESKTOP_STARTUP_ID"))
        return;
    // The reader keeps off the main thread's processor: started there, the two took turns on
    // it, and the main thread lost what the reader saved. With one processor, nothing to gain.
    const int current = sched_getcpu();
    cpu_set_t others;
    if (current < 0 || sched_getaffinity(0, sizeof others, &others) != 0)
        return;
    const auto mainProcessor = static_cast<std::size_t>(current);
    if (!CPU_ISSET(mainProcessor, &others) || CPU_COUNT(&others) < 2)
        return;
    CPU_CLR(mainProcessor, &others);
    std::setlocale(LC_ALL, "");
    m_thread = std::jthread([others] {
        sched_setaffinity(0, sizeof others, &others);
        FcInit();
    });
#endif
}

void FontConfigReader::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace lorvane::toolkit
