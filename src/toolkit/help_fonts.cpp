// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/help_fonts.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QStringList>

namespace lorvane::toolkit {

namespace {

// The application font scaled as Qt's rich text scales it for a heading.
QFont scaled(QFont font, qreal factor)
{
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    else
        font.setPixelSize(qRound(font.pixelSize() * factor));
    return font;
}

} // namespace

void loadHelpFonts()
{
    const QFont text = QGuiApplication::font();
    QFont bold = text;
    bold.setBold(true);
    // The face the help file names for its keys.
    QFont keys = text;
    keys.setFamilies({ QStringLiteral("DejaVu Sans Mono") });
    // <h1> and <h2> are twice and one and a half times the text's size. One letter each loads
    // the font; the widths of the help's letters are left to its first layout: measured ahead,
    // they cost the pages of the font files that they read (0.5 MiB more at start-up).
    for (const QFont &font : { text, bold, scaled(bold, 2), scaled(bold, 1.5), keys })
        QFontMetricsF(font).horizontalAdvance(QStringLiteral("a"));
}

} // namespace lorvane::toolkit
