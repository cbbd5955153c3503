// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language/TextPosition.h"

#include <gtest/gtest.h>

#include <vector>

namespace qarmel {
namespace {

struct Place {
    int position;
    LineColumn where;
};

void expectPlaces(const char *program, const std::vector<Place> &cases)
{
    std::vector<int> positions;
    std::vector<LineColumn> places;
    for (const Place &c : cases) {
        EXPECT_EQ(lineColumnOf(program, c.position), c.where) << program << " " << c.position;
        positions.push_back(c.position);
        places.push_back(c.where);
    }
    EXPECT_EQ(lineColumnsOf(program, positions), places) << program;
}

TEST(TextPosition, LinesAndColumnsFromOne)
{
    expectPlaces("ab\r\ncd\r\n", {{0, {1, 1}}, {2, {1, 3}}, {4, {2, 1}}, {5, {2, 2}}, {8, {3, 1}}, {100, {3, 1}}});
}

// Only "\r\n" breaks a line: a line feed alone, in a string, a comment or anywhere, is a column.
TEST(TextPosition, ALineFeedAloneIsAColumn)
{
    expectPlaces("\"a\nb\"\r\n\xA9\nc\r\n\nd",
                 {{3, {1, 4}}, {4, {1, 5}}, {7, {2, 1}}, {9, {2, 3}}, {12, {3, 1}}, {13, {3, 2}}});
}

} // namespace
} // namespace qarmel
