// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/LineIndentation.h"

#include <gtest/gtest.h>

namespace qarmel {
namespace {

// Tab stops fall every two columns: column 0 needs 2 spaces, 1 needs 1, 2 needs 2 and 5 needs 1.
// outdentWidth removes one level, meaning at most two of the leading spaces. Four leading spaces
// outdent by 2, one space by 1, and a line of three blanks by 2.
TEST(LineIndentation, TabReachesTheNextStopAndShiftTabTakesOneLevel)
{
    const struct {
        int column;
        int spaces;
    } stops[] = {{0, 2}, {1, 1}, {2, 2}, {5, 1}};
    for (const auto &stop : stops)
        EXPECT_EQ(spacesToNextStop(stop.column), stop.spaces) << stop.column;

    const struct {
        std::string_view line;
        int leading;
        int outdent;
    } lines[] = {{"", 0, 0}, {"Disp x", 0, 0}, {" Disp x", 1, 1}, {"    Disp x", 4, 2}, {"   ", 3, 2}};
    for (const auto &line : lines) {
        EXPECT_EQ(leadingSpaces(line.line), line.leading) << line.line;
        EXPECT_EQ(outdentWidth(line.line), line.outdent) << line.line;
    }
}

} // namespace
} // namespace qarmel
