// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace lorvane::toolkit {

// Loads the fonts that the help shows beside the application font, at its size: bold (also the
// tables' headers), the two heading sizes and the keys' face. Qt loads a font when it is first
// used, once per thread, with a fontconfig search each: loaded on the main thread once the first
// window is drawn, they are not searched for at the help's first opening.
void loadHelpFonts();

} // namespace lorvane::toolkit
