// SPDX-License-Identifier: GPL-3.0-or-later
// Our own open() and open64() must not meet the C library's fortified inline ones.
#undef _FORTIFY_SOURCE
#include "open_watch.h"

#include <cerrno>
#include <cstdarg>
#include <dlfcn.h>
#include <fcntl.h>
#include <mutex>
#include <utility>

namespace lorvane::test::openWatch {

namespace {

struct State
{
    std::mutex mutex;
    bool watching = false;
    QStringList kept;
    QStringList tried;
};

State &state()
{
    static State s;
    return s;
}

// True when path must not open.
bool refuses(const char *path)
{
    const std::lock_guard lock(state().mutex);
    if (!state().watching || !path)
        return false;
    const QString name = QString::fromLocal8Bit(path);
    if (!state().kept.contains(name))
        return false;
    state().tried << name;
    return true;
}

using OpenFunction = int (*)(const char *, int, ...);

int openFile(const char *function, const char *path, int flags, std::va_list arguments)
{
    // The mode is there only when the call creates the file.
    const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) ? va_arg(arguments, mode_t) : 0;
    if (refuses(path)) {
        errno = EACCES;
        return -1;
    }
    const auto next = reinterpret_cast<OpenFunction>(dlsym(RTLD_NEXT, function));
    return next(path, flags, mode);
}

} // namespace

void start(const QStringList &kept)
{
    const std::lock_guard lock(state().mutex);
    state().kept = kept;
    state().tried.clear();
    state().watching = true;
}

QStringList stop()
{
    const std::lock_guard lock(state().mutex);
    state().watching = false;
    return std::exchange(state().tried, {});
}

} // namespace lorvane::test::openWatch

// Qt opens files by open64(); our own code by open().
extern "C" int open64(const char *path, int flags, ...)
{
    std::va_list arguments;
    va_start(arguments, flags);
    const int fd = lorvane::test::openWatch::openFile("open64", path, flags, arguments);
    va_end(arguments);
    return fd;
}

extern "C" int open(const char *path, int flags, ...)
{
    std::va_list arguments;
    va_start(arguments, flags);
    const int fd = lorvane::test::openWatch::openFile("open", path, flags, arguments);
    va_end(arguments);
    return fd;
}
