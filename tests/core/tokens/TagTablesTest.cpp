// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tokens/TagTables.h"
#include "core/tokens/Detokenizer.h"
#include "core/tokens/TokenMessages.h"
#include "tests/core/tokens/TokenBytes.h"

#include <gtest/gtest.h>

#include <map>

namespace qarmel {
namespace {

using test::hex;

// Walks every row of the tag tables and checks that the detokenizer reaches it. Each tag, with
// placeholder operands in front, becomes the only statement of a program built by programWithLine,
// and the resulting text or failure message is inspected. Expression rows are split by shape:
// NotInExpressions rows must be refused, Special rows are read from hand-written samples, and the
// rest must print their row text. Command and system-variable rows get the same treatment, and a
// last test pins the table sizes and three codes that have no row.
constexpr Code kCommandPrefix = 0xE4;
// A secondary tag is stored as its code followed by this byte, the same layout the encoder's
// concat uses.
constexpr Code kSecondaryPrefix = 0xE3;

// The row's operands in file order (deepest first): x for each one it needs, END_TAG under a tail.
std::string operandsFor(const Arity &arity)
{
    // 0x08 is the byte that reads as x (the sample "08 F0" reads "x"), so each required operand
    // prints as an x.
    const std::string least(arity.least, '\x08');
    // For any rule other than Fixed, END_TAG is laid deepest, so the tail closes at once. For
    // example, least 2 with a tail gives E5 08 08.
    return arity.rule == ArgumentRule::Fixed ? least : hex("E5") + least;
}

std::string lineText(const std::string &statement)
{
    // A refusal comes back as its exception message, so refused rows can be checked with a string
    // search.
    return test::textOrMessage(test::programWithLine(statement));
}

// Rows laid out by the decoder itself: an example of each and the text it reads as.
const std::map<std::pair<bool, Code>, std::pair<const char *, std::string>> kSpecialSamples = {
    {{false, 0x00}, {"00 61 62 00", "ab"}},
    {{false, 0x1C}, {"27 1C", "xmax"}},
    {{false, 0x1D}, {"01 1D", "@1"}},
    {{false, 0x1E}, {"01 1E", "@n1"}},
    {{false, 0x1F}, {"05 01 1F", "5"}},
    {{false, 0x20},
     {"05 01 20", "\xAD"
                  "5"}},
    {{false, 0x21}, {"03 01 02 01 21", "2/3"}},
    {{false, 0x22},
     {"03 01 02 01 22", "\xAD"
                        "2/3"}},
    {{false, 0x23}, {"40 00 31 41 59 26 53 58 98 23", "3.1415926535898"}},
    {{false, 0x2D}, {"00 61 00 2D", "\"a\""}},
    {{false, 0x7B}, {"E5 E5 08 03 01 1F D9 D9 7B", "[3,\x9Fx]"}},
    {{false, 0x7C}, {"E5 E5 09 08 03 01 1F D9 D9 7C", "[3,\x9Fx,y]"}},
    {{false, 0x7D}, {"E5 E5 09 08 03 01 1F D9 D9 7D", "[3,\x9Fx,\x9Fy]"}},
    {{false, 0x9D}, {"03 01 1F 02 01 1F 9D", "3+2*\x97"}},
    {{false, 0xCD}, {"E5 1E 01 1F CD", "30\xB0"}},
    {{false, 0xD5}, {"E5 02 01 1F 00 6C 31 00 D5", "l1[2]"}},
    {{false, 0xD9}, {"E5 08 D9", "{x}"}},
    {{false, 0xDA}, {"E5 08 10 DA", "f(x)"}},
    {{false, 0xE3}, {"08 09 E3", "string(x)"}},
    {{false, 0xF0}, {"08 F0", "x"}},
    {{false, 0xF2}, {"08 10 F2", "f'(x)"}},
    {{true, 0x26}, {"02 01 1F 08 26 E3", "(2\x9Fx)"}},
    {{true, 0x2B}, {"05 01 1F 2B E3", "0b101"}},
    {{true, 0x2C}, {"FF 01 1F 2C E3", "0hFF"}},
    {{true, 0x62}, {"0A 01 1F 08 62 E3", "x\x12logbase(10)"}},
};

// Every row of the expression tables is reached: its tag reads as its text, or is refused as
// not belonging in a program, or is statement structure read by the statement reader.
void checkExpressionRows(std::span<const ExpressionTag> rows, bool secondary)
{
    for (const ExpressionTag &row : rows) {
        // The code comes first and the 0xE3 prefix after it, matching file order for secondary
        // tags.
        const std::string tag = secondary
                                    ? std::string{static_cast<char>(row.code), static_cast<char>(kSecondaryPrefix)}
                                    : std::string{static_cast<char>(row.code)};
        const std::string what = (secondary ? "secondary " : "primary ") + std::to_string(row.code);
        if (!secondary && row.code >= kCommandPrefix)
            continue; // E4..E9: commands, END_TAG, comments, separators and the end, read as statements
        if (row.shape == TagShape::NotInExpressions) {
            // The tag alone, with no operands in front, must still be refused with the program
            // message.
            const std::string message = lineText(tag);
            EXPECT_NE(message.find("does not belong in a program"), std::string::npos) << what << ": " << message;
            continue;
        }
        if (row.shape == TagShape::Special) {
            const auto sample = kSpecialSamples.find({secondary, row.code});
            // ASSERT returns from this helper, so a Special row without a sample stops the
            // remaining rows of its table instead of dereferencing end().
            ASSERT_NE(sample, kSpecialSamples.end()) << what;
            EXPECT_EQ(lineText(hex(sample->second.first)), std::string(test::kProgramHead) + sample->second.second)
                << what;
            continue;
        }
        // The row's operands in file order, then its tag, so the tag is read last like any
        // operator or function.
        const std::string text = lineText(operandsFor(row.arity) + tag);
        const std::string expected = std::string(row.text) + (row.shape == TagShape::Function ? "(" : "");
        EXPECT_TRUE(text.starts_with(test::kProgramHead)) << what << ": " << text;
        // The search starts after the program head, so the head cannot satisfy it. find is used
        // instead of equality because operators print their operands around their text, for
        // example "x+x".
        EXPECT_NE(text.find(expected, test::kProgramHead.size()), std::string::npos) << what << ": " << text;
    }
}

TEST(TagTables, EveryExpressionRowIsReached)
{
    // Primary and secondary tables share one walker, and the flag selects the one-byte or two-byte
    // tag layout.
    checkExpressionRows(primaryTags(), false);
    checkExpressionRows(secondaryTags(), true);
}

TEST(TagTables, EveryCommandRowIsReached)
{
    for (const CommandTag &row : commandTags()) {
        const std::string what = "command " + std::to_string(row.code);
        // Jump-distance bytes (0x12) go between the operands and the code, as the encoder's
        // command() lays them. A displacement of 0 or less adds none.
        const std::string displacement(row.displacement > 0 ? static_cast<std::size_t>(row.displacement) : 0, '\x12');
        const std::string text =
            lineText(operandsFor(row.arity) + displacement + std::string{static_cast<char>(row.code), '\xE4'});
        // A row with no name is an unused command code, and reading it must fail as an unknown
        // 0xE4 tag.
        if (row.name.empty()) {
            EXPECT_NE(text.find("unknown tag 0xE4"), std::string::npos) << what << ": " << text;
            continue;
        }
        std::string expected = std::string(test::kProgramHead) + std::string(row.name);
        // The first operand follows a space and the rest follow the row's separator. For example,
        // least 3 with ',' gives "Name x,x,x" before the suffix.
        for (int i = 0; i < row.arity.least; ++i)
            expected += (i == 0 ? " x" : std::string(1, row.separator) + "x");
        EXPECT_EQ(text, expected + std::string(row.suffix)) << what;
    }
}

TEST(TagTables, EverySystemVariableIsReached)
{
    for (const SystemVariableTag &row : systemVariableTags()) {
        // The system variable's code followed by 0x1C, the layout of the sample "27 1C" that reads
        // "xmax".
        const std::string text = lineText(std::string{static_cast<char>(row.code), '\x1C'});
        EXPECT_EQ(text, std::string(test::kProgramHead) + std::string(row.name)) << int(row.code);
    }
}

TEST(TagTables, HoldTheRowsOfTheFacts)
{
    // The sizes are pinned, so adding or dropping a row fails here until the count is updated.
    EXPECT_EQ(primaryTags().size(), 247u);
    EXPECT_EQ(secondaryTags().size(), 88u);
    EXPECT_EQ(commandTags().size(), 161u);
    EXPECT_EQ(systemVariableTags().size(), 113u);
    // Lookups for codes with no row return nullptr rather than a placeholder row.
    EXPECT_EQ(primaryTag(0xF5), nullptr);
    EXPECT_EQ(secondaryTag(0x40), nullptr);
    EXPECT_EQ(commandTag(0x98), nullptr);
}

} // namespace
} // namespace qarmel
