// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/common/ChoiceList.h"

#include <gtest/gtest.h>

namespace qarmel {
namespace {

// Choices are split at every comma and never trimmed, so n commas give n + 1 choices and an empty
// string gives one empty choice. Each choice is wrapped in double quotes, and the quoted choices
// are joined with commas.
TEST(ChoiceList, QuotesEveryChoiceKeepingSpacesAndEmptyOnes)
{
    const struct {
        const char *choices;
        int count;
        const char *list;
    } cases[] = {
        {"a,b,c", 3, R"("a","b","c")"}, {"", 1, R"("")"},     {" red , blue", 2, R"(" red "," blue")"},
        {"a,,b", 3, R"("a","","b")"},   {",", 2, R"("","")"}, {"one", 1, R"("one")"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(choiceCount(c.choices), c.count) << c.choices;
        EXPECT_EQ(choiceList(c.choices), c.list) << c.choices;
    }
}

// For n choices the chain opens with "if v=1 then" and has one "elseif v=k then" for each k from 2
// to n. It closes with "endif". Every line ends in CR LF and is followed by an empty line.
TEST(ChoiceList, BranchChainHasOneBranchPerChoiceEachFollowedByAnEmptyLine)
{
    EXPECT_EQ(branchChain("c", 1), "if c=1 then\r\n\r\nendif\r\n\r\n");
    EXPECT_EQ(branchChain("pop", 3),
              "if pop=1 then\r\n\r\nelseif pop=2 then\r\n\r\nelseif pop=3 then\r\n\r\nendif\r\n\r\n");
    EXPECT_NE(branchChain("v", 12).find("elseif v=12 then\r\n"), std::string::npos);
}

} // namespace
} // namespace qarmel
