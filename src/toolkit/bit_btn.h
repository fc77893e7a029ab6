// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/picture.h"

#include <QPushButton>

namespace lorvane::toolkit {

// A button with a picture: beside its caption, or above it on the large buttons.
class BitBtn : public QPushButton
{
    Q_OBJECT

public:
    explicit BitBtn(QWidget *parent = nullptr);

    // Draws the picture centred above the caption instead of beside it.
    void setGlyphAbove(bool above);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_glyphAbove = false;
};

// Gives a button one of the program's pictures (a name from the icons resource, a literal) at
// its size, at once. (setButtonPicture, in form.h, waits for a form's first show.)
void drawButtonPicture(QPushButton *button, const char *name, int size = 16);

// Clicks the button that an access key names, at once, and returns true; false for any other
// event. Qt's own buttons draw themselves pressed and click 100 ms later.
bool clickOnAccessKey(QObject *receiver, QEvent *event);

} // namespace lorvane::toolkit
