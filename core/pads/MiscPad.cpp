// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pads/MiscPad.h"

namespace qarmel {
namespace {

// Each entry is caption, tooltip, then inserted text. The PopUp entry must stay at index 12
// (kPopUpCommand), which the layout names. It has no text: its action builds what it inserts, and
// its hint comes from commandHint's builder table. Entries ending in "\r\n" insert whole lines,
// and those with an empty tooltip show their text as the hint.
constexpr PadCommand kCommands[] = {
    {"NewPlot", "NewPlot 1...9, Type, Xlist, Ylist, Frquency, Category, INC, Mark, Bucket", "Newplot 1, X, Y, , ,5"},
    {"NewData", "Newdata FileName,List1,List2,List3,...List n", "Newdata "},
    {"NewMatrix", "", "NewMatrix(,)"},
    {"NewList", "", "NewList()"},
    {"NewFolder", "Newfold Foldername", "Newfold "},
    {"NewPicture", "Newpic Mat, PICVAR, Max Row, Max Cols", "Newpic "},
    {"NewProblem", "Delete a~z variables and clear all graphs and plots", "Newprob "},
    {"ZoomOut", "", "Zoomout\r\n"},
    {"ZoomSto", "", "Zoomsto\r\n"},
    {"ZoomSqr", "", "Zoomsqr\r\n"},
    {"ZoomRcl", "", "Zoomrcl\r\n"},
    {"Recycle Folder",
     "Write ths subrotine for a Recycle Folder where you can send your variables while the program is working",
     "Try\r\n  setFold(Recycle)\r\nElse\r\n  NewFold Recycle\r\n  setFold(Recycle)\r\nEndTry\r\n"},
    {"PopUp", "", "", kCaretAfterText, PadAction::BuildPopUp},
    {"ZoomBox", "", "ZoomBox\r\n"},
    {"ZoomData", "", "ZoomData\r\n"},
    {"ZoomFit", "", "ZoomFit\r\n"},
    {"ZoomIn", "", "ZoomIn\r\n"},
    {"ZoomDec", "", "ZoomDec\r\n"},
    {"ZoomStd", "", "ZoomStd\r\n"},
    {"ZoomTrig", "", "ZoomTrig\r\n"},
};

// The PopUp caption carries its two fields beside and below it.
constexpr PadCell kLayout[] = {
    commandCell(0, 0),  commandCell(0, 1),
    commandCell(0, 2),  commandCell(0, 3),
    gapCell(0),         commandCell(0, 4),
    commandCell(0, 5),  commandCell(0, 6),
    commandCell(0, 7),  commandCell(0, 8),
    commandCell(0, 9),  commandCell(0, 10),
    commandCell(1, 11), commandCell(1, kPopUpCommand, 2),
    gapCell(1),         commandCell(1, 13),
    commandCell(1, 14), commandCell(1, 15),
    commandCell(1, 16), commandCell(1, 17),
    commandCell(1, 18), commandCell(1, 19),
};

// The title is also what the command index records as the pad of these commands.
constexpr CommandPad kPad{"Misc. Commands", kCommands, kLayout};

} // namespace

// Returns a static table, so the reference stays valid for the whole run.
const CommandPad &miscPad()
{
    return kPad;
}

} // namespace qarmel
