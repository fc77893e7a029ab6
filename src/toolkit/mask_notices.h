// SPDX-License-Identifier: GPL-3.0-or-later
// The masked field's change notices as screen readers hear them.
#pragma once

namespace lorvane::toolkit {

// From now on, the masked field's change notices carry its blanks as blanks and only the cells
// that changed; every notice is then handed on to the update handler in place before, if any.
// Calling it again keeps that handler. The caret notices that withoutCaretNotices() holds back
// go no further.
void rewriteMaskNotices();

} // namespace lorvane::toolkit
