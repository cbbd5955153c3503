// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/search/FindHistory.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace qarmel {
namespace {

// add returns where a text was inserted, or nullopt when it is empty or already present. Presence
// is checked case-sensitively: "AB" and "ab " are new entries beside "ab". An entry never moves
// when it is added again.
TEST(FindHistory, KeepsEachNonEmptyTextOnceInOrderOfFirstUse)
{
    const struct {
        const char *text;
        std::optional<int> position;
    } steps[] = {
        {"ab", 0}, {"ab", std::nullopt}, {"", std::nullopt}, {"AB", 1}, {"ab ", 2}, {"AB", std::nullopt},
    };
    FindHistory history;
    for (const auto &step : steps)
        EXPECT_EQ(history.add(step.text), step.position) << '"' << step.text << '"';
    EXPECT_EQ(history.entries(), (std::vector<std::string>{"ab", "AB", "ab "}));
}

// After resetCount, new texts go in from position 0 and push down the older ones. A text that is
// already present, like "a", stays where it was and returns nullopt.
TEST(FindHistory, AfterAResetNewTextsGoInAtTheTop)
{
    FindHistory history;
    history.add("a");
    history.add("b");
    history.resetCount();
    EXPECT_EQ(history.add("a"), std::nullopt);
    EXPECT_EQ(history.add("c"), 0);
    EXPECT_EQ(history.add("d"), 1);
    EXPECT_EQ(history.entries(), (std::vector<std::string>{"c", "d", "a", "b"}));
}

} // namespace
} // namespace qarmel
