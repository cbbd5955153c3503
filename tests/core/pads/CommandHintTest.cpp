// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pads/CommandHint.h"

#include "core/pads/CatalogPanel.h"
#include "core/pads/MiscPad.h"
#include "core/pads/ModePad.h"
#include "core/pads/ProgrammingPad.h"

#include <gtest/gtest.h>

namespace qarmel {
namespace {

// A hint comes from the command's own tooltip, then from a builder's description, then from the
// text it inserts. showsInsertedText is true only in that last case.
TEST(CommandHint, OwnTooltipThenBuilderThenInsertedText)
{
    const struct {
        const char *name;
        // Held by reference, since the pads hand out commands from their own tables.
        const PadCommand &command;
        const char *hint;
        bool showsInsertedText;
    } cases[] = {
        {"catalog tooltip", catalogPanel(CatalogPanel::Algebra).commands[0], "Solve(Equation,Var)", false},
        {"misc tooltip", miscPad().commands[4], "Newfold Foldername", false},
        {"block without tooltip", programmingPad().commands[5], "Try \r\n\r\nElse\r\n\r\nEndTry", true},
        {"mode call", modePad().commands[19], R"(setmode("Split 1 App",""))", true},
        {"zoom without tooltip", miscPad().commands[7], "Zoomout\r\n", true},
    };
    for (const auto &c : cases) {
        const CommandHint hint = commandHint(c.command);
        EXPECT_EQ(hint.text, c.hint) << c.name;
        EXPECT_EQ(hint.showsInsertedText, c.showsInsertedText) << c.name;
    }
}

// Builders have no inserted text to show, so their hint must be a description that names the
// keyword they build.
TEST(CommandHint, BuildersSayWhatTheyMake)
{
    // The three builders line up with keywords by index: the Misc pad's PopUp command, then the
    // first two programming pad buttons.
    const PadCommand builders[] = {miscPad().commands[kPopUpCommand], programmingPadButtons()[0],
                                   programmingPadButtons()[1]};
    const char *keywords[] = {"PopUp", "Local", "Delvar"};
    for (std::size_t i = 0; i < std::size(builders); ++i) {
        const CommandHint hint = commandHint(builders[i]);
        EXPECT_FALSE(hint.showsInsertedText) << keywords[i];
        EXPECT_NE(hint.text.find(keywords[i]), std::string::npos) << keywords[i];
    }
}

} // namespace
} // namespace qarmel
