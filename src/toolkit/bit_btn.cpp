// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/bit_btn.h"

#include <QShortcutEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace lorvane::toolkit {

// Paints a button's picture above its caption when asked, gives buttons their pictures, and turns
// access-key events into immediate clicks. Painting follows one flag and otherwise stays with
// QPushButton; the click function is independent of it and serves other button classes too.
BitBtn::BitBtn(QWidget *parent)
    : QPushButton(parent)
{ }

void BitBtn::setGlyphAbove(bool above)
{
    m_glyphAbove = above;
    update();
}

void BitBtn::paintEvent(QPaintEvent *event)
{
    if (!m_glyphAbove) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Both are copied before the option is emptied, or the style would draw them a second time in
    // its own layout.
    const QString text = option.text;
    const QIcon icon = option.icon;
    // The style draws the bevel and the focus frame; picture and caption are placed here.
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);

    const int gap = 4;
    const int textHeight = fontMetrics().height();
    const QSize glyph = iconSize();
    // Centres picture, gap and caption as one block: height 60, picture 32 and text 16 give top 4,
    // and the caption's box starts at 39.
    const int top = (height() - glyph.height() - gap - textHeight) / 2;
    const QRect glyphRect(QPoint((width() - glyph.width()) / 2, top), glyph);
    icon.paint(&painter, glyphRect, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled,
        isChecked() ? QIcon::On : QIcon::Off);
    const QRect textRect(0, glyphRect.bottom() + gap, width(), textHeight);
    painter.drawItemText(textRect, Qt::AlignHCenter | Qt::TextShowMnemonic, palette(), isEnabled(),
        text, QPalette::ButtonText);
}

void drawButtonPicture(QPushButton *button, const char *name, int size)
{
    button->setIcon(picture(name));
    button->setIconSize(QSize(size, size));
}

bool clickOnAccessKey(QObject *receiver, QEvent *event)
{
    if (event->type() != QEvent::Shortcut)
        return false;
    auto *button = qobject_cast<QAbstractButton *>(receiver);
    const auto *key = static_cast<QShortcutEvent *>(event);
    // A letter that several controls share only moves the focus among them, as Qt does.
    if (!button || key->isAmbiguous() || key->key() != button->shortcut())
        return false;
    // Focus moves before the click, so handlers run by click() already find it on the button;
    // other buttons leave it where it was.
    if (button->isCheckable() && (button->focusPolicy() & Qt::ClickFocus))
        button->setFocus(Qt::ShortcutFocusReason);
    button->click();
    return true;
}

} // namespace lorvane::toolkit
