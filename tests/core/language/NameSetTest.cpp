// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language/NameSet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qarmel {
namespace {

TEST(NameSet, NamesMatchIgnoringLatinCaseAtAnyLength)
{
    NameSet names;
    // Names of up to 8 codes are kept packed, longer ones (and folder names) as text.
    const std::vector<std::string> kept = {"a",
                                           "Top",
                                           "abcdefgh",
                                           "abcdefghi",
                                           "main\\x",
                                           "\x88"
                                           "1"};
    // insert reports true for a name not yet in the set.
    for (const std::string &name : kept)
        EXPECT_TRUE(names.insert(name)) << name;
    const struct {
        std::string name;
        bool found;
    } cases[] = {
        {"A", true},
        {"TOP", true},
        {"ABCDEFGH", true},
        {"ABCDEFGHI", true},
        {"MAIN\\X", true},
        {"\x88"
         "1",
         true},
        {"b", false},
        {"abcdefg", false},
        {"abcdefghij", false},
        {"to", false},
        {"\x89"
         "1",
         false},
    };
    // Each case checks contains and then insert, which must refuse exactly the names already
    // found. So "b" and the rest are added here, and a name that differs from a kept one only in
    // Latin case counts as the same name.
    for (const auto &c : cases) {
        EXPECT_EQ(names.contains(c.name), c.found) << c.name;
        EXPECT_EQ(names.insert(c.name), !c.found) << c.name;
    }
}

TEST(NameSet, KeepsEveryNameAsItGrows)
{
    NameSet names;
    std::vector<std::string> added;
    // 5000 names, "l0" to "l4999", added to one set; "l5000" is never added and must not be found.
    for (int i = 0; i < 5000; ++i)
        added.push_back("l" + std::to_string(i));
    for (const std::string &name : added)
        ASSERT_TRUE(names.insert(name)) << name;
    for (const std::string &name : added)
        EXPECT_TRUE(names.contains(name)) << name;
    EXPECT_FALSE(names.contains("l5000"));
}

} // namespace
} // namespace qarmel
