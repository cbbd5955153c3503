#include "core/language/TextPosition.h"

#include <gtest/gtest.h>

namespace qarmel {
namespace {

TEST(TextPosition, LinesAndColumnsFromOne)
{
    const char *program = "ab\r\ncd\r\n";
    const struct {
        int position;
        LineColumn where;
    } cases[] = {{0, {1, 1}}, {2, {1, 3}}, {4, {2, 1}}, {5, {2, 2}}, {8, {3, 1}}, {100, {3, 1}}};
    std::vector<int> positions;
    std::vector<LineColumn> places;
    for (const auto &c : cases) {
        EXPECT_EQ(lineColumnOf(program, c.position), c.where) << c.position;
        positions.push_back(c.position);
        places.push_back(c.where);
    }
    EXPECT_EQ(lineColumnsOf(program, positions), places);
}

} // namespace
} // namespace qarmel
