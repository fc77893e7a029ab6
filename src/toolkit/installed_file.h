// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace lorvane::toolkit {

// Where an installed file of the program is: at fromProgram, a path relative to programDir (the
// folder of the running program), when a file is there, so that the program finds it under
// whatever prefix it was installed; else at fallback, the path fixed when it was configured.
QString installedFile(
    const QString &programDir, const QString &fromProgram, const QString &fallback);

} // namespace lorvane::toolkit
