#pragma once

#include <QColor>
#include <QFont>

// The look shared by the pads, the catalog cards and the command search: dark ink on light
// cards, captions that light up under the pointer, headings in the strips' blue.
namespace padTheme {

inline const QColor kInk(30, 40, 52);
inline const QColor kCard(244, 246, 248);
inline const QColor kCardEdge(30, 40, 52);
inline const QColor kHover(205, 219, 233);
inline const QColor kPressed(168, 193, 219);
inline const QColor kButton(221, 229, 237);
inline const QColor kControlEdge(142, 162, 183);
inline const QColor kHeading(52, 78, 110);
inline const QColor kRule(176, 190, 205);
inline const QColor kBandTop(70, 96, 128);
inline const QColor kBandBottom(38, 58, 84);
inline const QColor kBandInk(255, 255, 255);

// Sizes in pixels, so the captions fit the fixed pads at any screen scale.
inline constexpr int kCaptionPixelSize = 12;
inline constexpr int kHeadingPixelSize = 11;
inline constexpr int kCatalogRowHeight = 16;

QFont captionFont();
QFont headingFont();

} // namespace padTheme
