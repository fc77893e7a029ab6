// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

class QAction;
class QWidget;

namespace lorvane::toolkit {

// A hint split into its tooltip part and its status bar part.
struct HintParts
{
    std::string shortHint;
    std::string longHint;
};

// Splits hint at its first "|" (parts kept untrimmed); without "|" both parts are the whole hint.
HintParts splitHint(std::string_view hint);

// A control's hint: the part before the first "|" is its tooltip, the part after it goes to
// the status bar through the application's current hint.
void setHint(QWidget *widget, std::string_view hint);
// A menu item's hint shows in the status bar only.
void setHint(QAction *action, std::string_view hint);

} // namespace lorvane::toolkit
