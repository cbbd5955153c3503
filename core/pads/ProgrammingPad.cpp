// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pads/ProgrammingPad.h"

namespace qarmel {
namespace {

// Code 34 is the double quote, 169 the comment mark, 22 the store arrow.
constexpr PadCommand kCommands[] = {
    {"For...EndFor", "", "For \r\n\r\nEndFor", 4},
    {"If", "", "if", kCaretAfterText},
    {"If...Then", "", "if  Then", 3},
    {"elseif...Then", "", "ElseIf  Then", 7},
    {"EndIf", "", "EndIf\r\n", kCaretAfterText},
    {"Try", "", "Try \r\n\r\nElse\r\n\r\nEndTry", 4},
    {"Toolbar / EndTBar", "", "Toolbar \r\n\r\nEndTBar", 10},
    {"Title", "", "Title \"\"", 7},
    {"Item", "", "Item \"\",", 6},
    {"When", "", "when()", 5},
    {"@: Remark", "", "\xA9", kCaretAfterText},
    {"Disp", "", "Disp \"\",", 6},
    {"Input", "", "Input \"\",", 7},
    {"InputStr", "", "InputStr \"\",", 10},
    {"Output", "", "output , ,", 7},
    {"getKey()", "", "getKey()\x16", 7},
    {"Define", "", "Define  = ", 7},
    {"DelVar", "", "Delvar ", 7},
    {"Func...EndFunc", "", "Func \r\n\r\nEndFunc", 7},
    {"Prgm..EndPrgm", "", "Prgm \r\n\r\nEndPrgm", 7},
    {"Local", "", "Local ", 6},
    {"Lock", "", "Lock ", 5},
    {"UnLock", "", "UnLock ", 7},
    {"Archive", "", "Archive ", 8},
    {"Unarchive", "", "unArchive ", 10},
    {"Send", "", "Send {}", 6},
    {"Get", "", "Get {}", 5},
    {"SendCalc", "", "SendCalc ", 9},
    {"GetCalc", "", "GetCalc ", 8},
    {"SendChat", "", "SendChat ", 9},
};

// The first argument of each cell is the column, and a command cell's second is an index into
// kCommands, running 0 to 29 so each command appears once; the Link heading stands in the third
// column above the five link commands 25 to 29.
constexpr PadCell kLayout[] = {
    commandCell(0, 0),      commandCell(0, 1),    commandCell(0, 2),  commandCell(0, 3),  commandCell(0, 4),
    commandCell(0, 5),      commandCell(0, 6, 2), commandCell(0, 7),  commandCell(0, 8),  commandCell(1, 9),
    commandCell(1, 10),     commandCell(1, 11),   commandCell(1, 12), commandCell(1, 13), commandCell(1, 14),
    commandCell(1, 15),     commandCell(1, 16),   commandCell(1, 17), commandCell(2, 18), commandCell(2, 19),
    commandCell(2, 20),     commandCell(2, 21),   commandCell(2, 22), commandCell(2, 23), commandCell(2, 24),
    headingCell(2, "Link"), commandCell(2, 25),   commandCell(2, 26), commandCell(2, 27), commandCell(2, 28),
    commandCell(2, 29),
};

// Caret offsets count from where the text went in: For...EndFor's offset 4 puts the caret right
// after "For ", on the loop's header line. The title given here is also the pad name that search
// results show for these commands and for the two buttons.
constexpr CommandPad kPad{"Programming", kCommands, kLayout};

// These buttons carry no text of their own: their DeclareLocal and DeclareDelvar actions make a
// click build a Local or Delvar line from the program's assigned variables, and they have no cell
// in kLayout.
constexpr PadCommand kButtons[] = {
    {"Local All Variable", "", "", kCaretAfterText, PadAction::DeclareLocal},
    {"Delvar All Variable", "", "", kCaretAfterText, PadAction::DeclareDelvar},
};

} // namespace

// Returns static constant data, so the reference stays valid for the whole run.
const CommandPad &programmingPad()
{
    return kPad;
}

std::span<const PadCommand> programmingPadButtons()
{
    return kButtons;
}

} // namespace qarmel
