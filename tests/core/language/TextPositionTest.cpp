#include "language/TextPosition.h"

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
    for (const auto &c : cases)
        EXPECT_EQ(lineColumnOf(program, c.position), c.where) << c.position;
}

} // namespace
} // namespace qarmel
