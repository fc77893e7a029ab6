// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/installed_file.h"

#include <QDir>
#include <QFileInfo>

namespace lorvane::toolkit {

// Chooses between two paths by one look at the disk; the fallback is returned unchecked, whether
// or not a file is there.
QString installedFile(
    const QString &programDir, const QString &fromProgram, const QString &fallback)
{
    // "/opt/x/bin" with "../share/a" becomes "/opt/x/share/a".
    const QString beside = QDir::cleanPath(QDir(programDir).filePath(fromProgram));
    return QFileInfo(beside).isFile() ? beside : fallback;
}

} // namespace lorvane::toolkit
