// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/LineEdits.h"

#include <gtest/gtest.h>

#include <string>

namespace qarmel {
namespace {

// A plain reading of the edits: each place counted out from the start of `before`, applied from
// the last to the first so the earlier places still hold.
std::string applied(std::string before, const std::vector<LineEdit> &edits)
{
    // Finds a place by skipping place.line CR LF pairs from the top and then moving place.column
    // bytes. It assumes that many line breaks exist.
    const auto offset = [&](LinePlace place) {
        std::size_t at = 0;
        for (int line = 0; line < place.line; ++line)
            at = before.find("\r\n", at) + 2;
        return at + static_cast<std::size_t>(place.column);
    };
    for (auto edit = edits.rbegin(); edit != edits.rend(); ++edit) {
        const std::size_t from = offset(edit->from);
        // The span from `from` to `to` is removed and the inserted text put in its place. An equal
        // `from` and `to` is a pure insertion, and an empty insertion is a deletion.
        before.replace(from, offset(edit->to) - from, edit->inserted);
    }
    return before;
}

// Each case checks both that applying the edits gives the new program and how many edits were
// made. Unchanged lines before and after a change are left out. Two re-indented lines give two
// edits, while lines that all differ become one edit. In "A\r\nA\r\nA" to "A\r\nA" the repeated
// lines still come down to one edit.
TEST(LineEdits, TurnTheOldProgramIntoTheNew)
{
    const struct {
        const char *name;
        std::string before;
        std::string after;
        std::size_t edits;
    } cases[] = {
        {"same", "A\r\nB", "A\r\nB", 0},
        {"re-indented lines", "If x\r\nDisp 1\r\n    Disp 2\r\nEndIf", "If x\r\n  Disp 1\r\n  Disp 2\r\nEndIf", 2},
        {"line added inside", "A\r\nB", "A\r\nX\r\nB", 1},
        {"line added at the end", "A", "A\r\nB", 1},
        {"line added at the start", "B", "X\r\nB", 1},
        {"line removed inside", "A\r\nB\r\nC", "A\r\nC", 1},
        {"last line removed", "A\r\nB", "A", 1},
        {"first line removed", "A\r\nB", "B", 1},
        {"empty to lines", "", "X\r\nY", 1},
        {"lines to empty", "X\r\nY", "", 1},
        {"repeated lines", "A\r\nA\r\nA", "A\r\nA", 1},
        {"empty last line", "A\r\n", "A\r\n\r\n", 1},
        {"everything differs", "A\r\nB", "C\r\nD\r\nE", 1},
    };
    for (const auto &c : cases) {
        const std::vector<LineEdit> edits = lineEdits(c.before, c.after);
        EXPECT_EQ(applied(c.before, edits), c.after) << c.name;
        EXPECT_EQ(edits.size(), c.edits) << c.name;
    }
}

TEST(LineEdits, ReIndentingTouchesOnlyTheLeadingSpaces)
{
    const auto deeper = lineEdits("x\r\n  Disp 1", "x\r\n    Disp 1");
    ASSERT_EQ(deeper.size(), 1u);
    EXPECT_EQ(deeper[0].from, (LinePlace{1, 0}));
    EXPECT_EQ(deeper[0].to, (LinePlace{1, 0}));
    EXPECT_EQ(deeper[0].inserted, "  ");

    const auto shallower = lineEdits("x\r\n      Disp 1", "x\r\n  Disp 1");
    ASSERT_EQ(shallower.size(), 1u);
    EXPECT_EQ(shallower[0].from, (LinePlace{1, 0}));
    EXPECT_EQ(shallower[0].to, (LinePlace{1, 4}));
    EXPECT_EQ(shallower[0].inserted, "");
}

} // namespace
} // namespace qarmel
