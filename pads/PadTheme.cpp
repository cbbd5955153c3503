/*
 * Builds the pad fonts from the small font, condensed and sized in pixels; the heading font is
 * bold and one pixel smaller.
 */
#include "PadTheme.h"

#include "Fonts.h"

namespace padTheme {

QFont captionFont()
{
    QFont font(fonts::kSmall);
    font.setStretch(QFont::Condensed);
    font.setPixelSize(kCaptionPixelSize);
    return font;
}

QFont headingFont()
{
    QFont font(fonts::kSmall);
    font.setStretch(QFont::Condensed);
    font.setPixelSize(kHeadingPixelSize);
    font.setBold(true);
    return font;
}

} // namespace padTheme
