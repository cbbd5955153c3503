// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Theme.h"

#include "app/Fonts.h"

namespace theme {
namespace {

// name() gives "#rrggbb" and drops the alpha, so translucent colours come out opaque in style
// sheets.
QString css(const QColor &colour)
{
    return colour.name();
}

} // namespace

QFont captionFont()
{
    // A pixel size rather than a point size keeps the caption the same size on any screen scale.
    QFont font(fonts::kSmall);
    font.setStretch(QFont::Condensed);
    font.setPixelSize(kCaptionPixelSize);
    return font;
}

QFont headingFont()
{
    // Derived from the caption font, so it keeps that font's family and condensed stretch but is
    // smaller and bold.
    QFont font = captionFont();
    font.setPixelSize(kHeadingPixelSize);
    font.setBold(true);
    return font;
}

QString fileStripStyleSheet()
{
    // A multi-argument arg() fills %1 to %4 in order with the four colours.
    return QStringLiteral(R"(
#FileStrip { background: %1; border: 1px solid %2; border-radius: 6px; }
#FileStrip QLabel { color: %3; }
#StripHeading { font-weight: bold; font-size: 11pt; color: %4; }
)")
        .arg(css(kStrip), css(kStripEdge), css(kStripInk), css(kHeadingInk));
}

QString statusStripStyleSheet()
{
    // %2, the strip edge, serves as border everywhere and as the progress bar's background, so the
    // bar's empty part blends into its frame.
    return QStringLiteral(R"(
#StatusStrip { background: %1; border: 1px solid %2; border-radius: 6px; }
#StatusStrip QLabel { color: %3; }
#StatusStrip QLineEdit { background: %4; border: 1px solid %2; border-radius: 3px; }
#StatusStrip QProgressBar { background: %2; border: 1px solid %2; border-radius: 3px; max-height: 12px; }
#StatusStrip QProgressBar::chunk { background: %5; border-radius: 2px; }
)")
        .arg(css(kStrip), css(kStripEdge), css(kStripInk), css(kField), css(kProgress));
}

QPalette textAreaPalette(QPalette palette)
{
    // Sets one colour group: paper on the three background roles and ink on the three text roles.
    const auto paint = [&palette](QPalette::ColorGroup group, const QColor &paper, const QColor &ink) {
        for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Window})
            palette.setColor(group, role, paper);
        for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
            palette.setColor(group, role, ink);
        QColor placeholder = ink;
        // The placeholder is ink at half its opacity, rounded up. For example, an alpha of 255
        // gives 128.
        placeholder.setAlpha((ink.alpha() + 1) / 2);
        palette.setColor(group, QPalette::PlaceholderText, placeholder);
        // The selection colours are the same in every group, so a selection keeps its look when
        // the window loses focus.
        palette.setColor(group, QPalette::Highlight, kSelection);
        palette.setColor(group, QPalette::HighlightedText, kSelectionInk);
    };
    // Active and Inactive share paper and ink, so the text does not change when focus leaves the
    // window. Only Disabled is dimmer.
    paint(QPalette::Active, kPaper, kPaperInk);
    paint(QPalette::Inactive, kPaper, kPaperInk);
    paint(QPalette::Disabled, kPaperDisabled, kPaperDisabledInk);
    // The palette comes in by value. Roles not set above keep the caller's colours.
    return palette;
}

QString builderPadStyleSheet()
{
    // The [create="true"] rules match buttons whose dynamic property create is true. The selection
    // colour %7 is also the focus border of every button.
    return QStringLiteral(R"(
QPushButton { background: %1; border: 1px solid %2; border-radius: 4px; padding: 3px 8px; color: %3; }
QPushButton:hover { background: %4; border-color: %5; }
QPushButton:pressed { background: %6; }
QPushButton:focus { border-color: %7; }
QPushButton[create="true"] { background: %7; color: %8; border-color: %9; font-weight: bold; }
QPushButton[create="true"]:hover { background: %10; }
QPushButton[create="true"]:pressed { background: %9; }
#PreviewCaption { color: %11; }
)")
        .arg(css(QColor(247, 249, 251)), css(QColor(154, 168, 182)), css(QColor(31, 45, 58)),
             css(QColor(227, 237, 247)), css(QColor(91, 127, 166)), css(QColor(202, 220, 239)), css(kSelection),
             css(kSelectionInk), css(QColor(45, 88, 135)), css(QColor(74, 127, 184)), css(QColor(91, 102, 112)));
}

QString findWindowStyleSheet()
{
    // Fourteen colours are filled in order. The strip edge %4 serves as both the combo-box border
    // and the pressed button background.
    return QStringLiteral(R"(
#FrmSearch QLabel, #FrmSearch QCheckBox { color: %1; }
#FrmSearch QComboBox {
    background: %2; color: %3; border: 1px solid %4; border-radius: 3px; padding: 1px 4px;
}
#FrmSearch QComboBox:focus { border: 1px solid %5; }
#FrmSearch QPushButton {
    color: %6; font-weight: bold; border: 1px solid %7; border-radius: 5px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %8, stop:1 %9);
}
#FrmSearch QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %10, stop:1 %11); }
#FrmSearch QPushButton:pressed { background: %4; }
#FrmSearch QPushButton:disabled { color: %12; background: %13; border-color: %14; }
)")
        .arg(css(kStripInk), css(kPaper), css(kPaperInk), css(kStripEdge), css(QColor(143, 193, 255)), css(kHeadingInk),
             css(QColor(35, 43, 49)), css(QColor(123, 138, 150)), css(QColor(63, 74, 83)), css(QColor(142, 158, 171)),
             css(QColor(77, 90, 100)), css(QColor(152, 163, 171)), css(QColor(86, 98, 108)), css(QColor(74, 85, 94)));
}

QString promptButtonStyleSheet()
{
    // The border uses kPromptEdge, so the buttons share the prompt card's red frame.
    return QStringLiteral(R"(
QPushButton { background: %1; border: 1px solid %2; border-radius: 5px; color: %3; font-weight: bold; }
QPushButton:hover { background: %4; }
QPushButton:pressed { background: %5; }
)")
        .arg(css(QColor(251, 251, 251)), css(kPromptEdge), css(QColor(90, 18, 20)), css(QColor(253, 234, 234)),
             css(QColor(246, 207, 207)));
}

} // namespace theme
