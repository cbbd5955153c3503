// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language/CommandTable.h"

#include "core/language/BlockWords.h"
#include "core/language/CommandIndex.h"
#include "core/language/Lexer.h"
#include "core/language/WordKey.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace qarmel {
namespace {

// Constants are lexed like system variables. Instructions and block words both lex as
// instructions.
TokenKind expectedTokenKind(CommandKind kind)
{
    switch (kind) {
    case CommandKind::Function:
        return TokenKind::Function;
    case CommandKind::SystemVariable:
    case CommandKind::Constant:
        return TokenKind::SystemVariable;
    case CommandKind::OperatorWord:
        return TokenKind::Operator;
    case CommandKind::Instruction:
    case CommandKind::BlockWord:
        break;
    }
    return TokenKind::Instruction;
}

// The count of 465 is pinned, so adding or removing a row needs this test updated. findCommand
// must return that very row, and the index must admit its key. Lexing the name followed by "("
// must give two tokens, the first covering the whole name, so no name is split into shorter words.
TEST(CommandTable, EveryRowIsFoundAndLexedAsOneWord)
{
    ASSERT_EQ(commands().size(), 465u);
    for (const Command &command : commands()) {
        const std::string name(command.name);
        EXPECT_EQ(findCommand(name), &command) << name;
        EXPECT_TRUE(detail::kCommandIndex.mayHold(*wordKey(name))) << name;
        const std::vector<Token> tokens = lexLine(name + "(");
        ASSERT_EQ(tokens.size(), 2u) << name;
        EXPECT_EQ(tokens[0].length, static_cast<int>(name.size())) << name;
        EXPECT_EQ(tokens[0].kind, expectedTokenKind(command.kind)) << name;
    }
}

// The command list says which names are block words; BlockWords.cpp says what each does. They agree.
TEST(CommandTable, BlockWordsAreTheBlockKeywords)
{
    // blockWordOfCommand takes the row's position, so the two tables must stay in the same order.
    // A row is a block word exactly when that lookup finds one.
    for (int i = 0; i < static_cast<int>(commands().size()); ++i) {
        const Command &command = commands()[static_cast<std::size_t>(i)];
        EXPECT_EQ(blockWordOfCommand(i) != nullptr, command.kind == CommandKind::BlockWord)
            << std::string(command.name);
    }
}

// kAnyArgumentCount stands for no limit. System variables have it as both bounds, while Disp takes
// from 0 up. ENDFOR in capitals is still found and closes a block. The name cos with its trailing
// code is looked up like any other.
TEST(CommandTable, KindsRolesAndArgumentCounts)
{
    const struct {
        const char *name;
        CommandKind kind;
        std::optional<BlockWordRole> role;
        int fewest;
        int most;
    } cases[] = {
        {"ENDFOR", CommandKind::BlockWord, BlockWordRole::Closes, 0, 0},
        {"For", CommandKind::BlockWord, BlockWordRole::Opens, 3, 4},
        {"Else", CommandKind::BlockWord, BlockWordRole::Middle, 0, 0},
        {"Disp", CommandKind::Instruction, std::nullopt, 0, kAnyArgumentCount},
        {"mid", CommandKind::Function, std::nullopt, 2, 3},
        {"xmin", CommandKind::SystemVariable, std::nullopt, kAnyArgumentCount, kAnyArgumentCount},
        {"and", CommandKind::OperatorWord, std::nullopt, 2, 2},
        {"cos\xB4", CommandKind::Function, std::nullopt, 1, 1},
    };
    for (const auto &c : cases) {
        const Command *command = findCommand(c.name);
        ASSERT_NE(command, nullptr) << c.name;
        EXPECT_EQ(command->kind, c.kind) << c.name;
        const std::optional<BlockWord> word = blockWordOf(c.name);
        EXPECT_EQ(word ? std::optional(word->role) : std::nullopt, c.role) << c.name;
        EXPECT_EQ(command->minArguments, c.fewest) << c.name;
        EXPECT_EQ(command->maxArguments, c.most) << c.name;
    }
    // A name with extra letters, the empty name and a name of 9 characters each find no row.
    EXPECT_EQ(findCommand("dispx"), nullptr);
    EXPECT_EQ(findCommand(""), nullptr);
    EXPECT_EQ(findCommand("abcdefghi"), nullptr);
}

} // namespace
} // namespace qarmel
