// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/CalculatorName.h"

#include "core/common/Failure.h"
#include "core/files/FileMessages.h"

#include <gtest/gtest.h>

namespace qarmel {
namespace {

// A name is taken only if it is one to eight bytes long and does not start with a digit or an
// underscore. Some high codes such as 0x85 and 0xE9 count as name characters, while others such as
// 0x8C, 0x16, 0xD7 and 0xF7 are refused wherever they stand. So are spaces and parentheses.
TEST(CalculatorName, TakesWhatTheCalculatorTakes)
{
    const struct {
        std::string name;
        bool valid;
    } cases[] = {
        {"prog1", true},
        {"a", true},
        {"abcdefgh", true},
        {"x_2", true},
        {"\x85x", true},
        {"\xE9t\xE9", true},
        {"", false},
        {"abcdefghi", false},
        {"1prog", false},
        {"_prog", false},
        {"my prog", false},
        {"prog()", false},
        {"\x8Cr", false},
        {"a\x16"
         "b",
         false},
        {"\xD7x", false},
        {"a\xF7"
         "b",
         false},
    };
    // Splitting "a\x16" "b" into two literals keeps the hex escape from swallowing the b. Each
    // string therefore holds exactly the bytes shown.
    for (const auto &c : cases)
        EXPECT_EQ(isCalculatorName(c.name), c.valid) << c.name;
}

// Only ASCII letters are lowered, so 0xC9 comes back unchanged around the new t. An empty folder
// name is taken and returned empty, but an empty program name is refused.
TEST(CalculatorName, ProgramAndFolderNamesAreLowerCased)
{
    EXPECT_EQ(calculatorProgramName("Prog1"), "prog1");
    EXPECT_EQ(calculatorProgramName("\xC9T\xC9"), "\xC9t\xC9");
    EXPECT_EQ(calculatorFolderName("MAIN"), "main");
    EXPECT_EQ(calculatorFolderName(""), "");
}

// Each kind of name fails with its own message, so the caller can tell the user which field to
// change.
TEST(CalculatorName, RefusesWithAMessageForTheField)
{
    try {
        calculatorProgramName("");
        ADD_FAILURE() << "empty program name taken";
    } catch (const Failure &failure) {
        EXPECT_EQ(failure.what(), kInvalidProgramNameMessage);
    }
    try {
        calculatorFolderName("9lives");
        ADD_FAILURE() << "folder starting with a digit taken";
    } catch (const Failure &failure) {
        EXPECT_EQ(failure.what(), kInvalidFolderNameMessage);
    }
}

} // namespace
} // namespace qarmel
