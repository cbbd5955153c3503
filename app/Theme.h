// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

// The one place for the editor's look: every window, strip, pad and key takes its colours,
// gradients and style sheets from here. The window is slate blue-grey with darker strips and
// light captions; pads are light cards under blue title bands; character pads are dark
// calculator bodies with coloured keys.
namespace theme {

// The window and its strips.
inline const QColor kWindow(92, 106, 117);
inline const QColor kStrip(71, 83, 93);
inline const QColor kStripEdge(46, 55, 63);
inline const QColor kStripInk(238, 242, 245);
inline const QColor kHeadingInk(255, 255, 255);
inline const QColor kField(244, 246, 247);
inline const QColor kProgress(111, 207, 106);
// The status strip's lock lights (Caps, Num, Scroll): a green lamp when on, a grey one when off.
inline const QColor kLockLightOn(60, 200, 70);
inline const QColor kLockLightOff(90, 96, 102);
inline const QColor kLockLightEdge(20, 26, 32);

// The program text and other paper the user writes or picks on.
inline const QColor kPaper(251, 252, 248);
inline const QColor kPaperInk(20, 25, 30);
inline const QColor kPaperDisabled(238, 240, 236);
inline const QColor kPaperDisabledInk(60, 69, 77);
inline const QColor kSelection(59, 110, 165);
inline const QColor kSelectionInk(255, 255, 255);
inline const QColor kQuietInk(110, 120, 130);
// Behind every match of the find window's text in the program.
inline const QColor kFoundMatch(255, 214, 102);

// Pads, catalog cards and the command search: dark ink on light cards, captions that light up
// under the pointer, headings in the strips' blue.
inline const QColor kInk(30, 40, 52);
inline const QColor kCard(244, 246, 248);
inline const QColor kPadBody(233, 237, 240);
inline const QColor kHover(205, 219, 233);
inline const QColor kPressed(168, 193, 219);
inline const QColor kButton(221, 229, 237);
inline const QColor kControlEdge(142, 162, 183);
inline const QColor kEntry(255, 255, 255);
inline const QColor kHeading(52, 78, 110);
inline const QColor kRule(176, 190, 205);
inline const QColor kCloseMark(220, 228, 236);
// The title band of pads, cards and character pads, top to bottom.
inline const QColor kBandTop(70, 96, 128);
inline const QColor kBandBottom(38, 58, 84);
inline const QColor kBandInk(255, 255, 255);

// The character pads: a dark calculator body, top to bottom, with keys on it.
inline const QColor kBodyTop(54, 61, 70);
inline const QColor kBodyBottom(34, 39, 46);
inline const QColor kBodyEdge(16, 20, 25);
inline const QColor kKeyInk(246, 248, 250);
inline const QColor kInertKeyInk(168, 176, 186);
inline const QColor kInertKey(62, 70, 79);
inline const QColor kCharacterKey(77, 87, 99);
inline const QColor kEnterKey(52, 122, 92);
inline const QColor kCapsKey(150, 112, 44);
inline const QColor kFunctionKey(63, 106, 153);
inline const QColor kCloseKey(168, 70, 62);
inline const QColor kLampOn(120, 236, 104);
inline const QColor kLampOff(38, 48, 40);

// The file strip's pictures: a sheet with a folded corner, a folder, a disk.
inline const QColor kPictureOutline(70, 78, 88);
inline const QColor kSheet(252, 252, 250);
inline const QColor kSheetFold(214, 220, 226);
inline const QColor kFolderBack(214, 150, 40);
inline const QColor kFolderFront(246, 192, 74);
inline const QColor kDisk(52, 96, 160);
inline const QColor kDiskLabel(240, 243, 246);
inline const QColor kDiskShutter(186, 194, 204);

// The find window: a body darker at the bottom under a dark title bar.
inline const QColor kToolBodyTop(104, 119, 131);
inline const QColor kToolBodyBottom(78, 90, 100);
inline const QColor kToolTitle(60, 70, 79);
// The faint rule between the find window's fields and its buttons.
inline const QColor kToolDivider(255, 255, 255, 50);

// The builders' input prompt: a white card with a red edge and a quiet hint.
inline const QColor kPromptSurround(236, 239, 242);
inline const QColor kPromptCard(255, 255, 255);
inline const QColor kPromptEdge(196, 36, 40);
inline const QColor kPromptHint(107, 113, 120);

// Caption sizes in pixels, so the captions fit the fixed pads at any screen scale.
inline constexpr int kCaptionPixelSize = 12;
inline constexpr int kHeadingPixelSize = 11;
inline constexpr int kCatalogRowHeight = 16;

QFont captionFont();
QFont headingFont();

// The main window's strips, each set on its own widget: a sheet on the whole window would put
// every pad key through the style sheet engine at start-up, for rules that never match them.
QString fileStripStyleSheet();
QString statusStripStyleSheet();
// The program text's paper, ink and selection, in every role the style draws the text area with,
// dimmer while it is disabled. A palette rather than a style sheet: the style sheet engine took
// part in every key typed and every repaint of the text.
QPalette textAreaPalette(QPalette palette);
// The builders' pads: light push-buttons, the create button in the selection colour.
QString builderPadStyleSheet();
// The find window's boxes, check boxes and buttons.
QString findWindowStyleSheet();
// The prompt's answer buttons, framed in its edge colour.
QString promptButtonStyleSheet();

} // namespace theme
