#include "core/language/CommandTable.h"

#include "core/language/CommandIndex.h"
#include "core/language/Lexer.h"
#include "core/language/WordKey.h"

#include <gtest/gtest.h>

#include <string>

namespace qarmel {
namespace {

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

TEST(CommandTable, KindsRolesAndArgumentCounts)
{
    const struct {
        const char *name;
        CommandKind kind;
        BlockRole role;
        int fewest;
        int most;
    } cases[] = {
        {"ENDFOR", CommandKind::BlockWord, BlockRole::Closes, 0, 0},
        {"For", CommandKind::BlockWord, BlockRole::Opens, 3, 4},
        {"Else", CommandKind::BlockWord, BlockRole::Middle, 0, 0},
        {"Disp", CommandKind::Instruction, BlockRole::None, 0, kAnyArgumentCount},
        {"mid", CommandKind::Function, BlockRole::None, 2, 3},
        {"xmin", CommandKind::SystemVariable, BlockRole::None, kAnyArgumentCount, kAnyArgumentCount},
        {"and", CommandKind::OperatorWord, BlockRole::None, 2, 2},
        {"cos\xB4", CommandKind::Function, BlockRole::None, 1, 1},
    };
    for (const auto &c : cases) {
        const Command *command = findCommand(c.name);
        ASSERT_NE(command, nullptr) << c.name;
        EXPECT_EQ(command->kind, c.kind) << c.name;
        EXPECT_EQ(command->blockRole, c.role) << c.name;
        EXPECT_EQ(command->minArguments, c.fewest) << c.name;
        EXPECT_EQ(command->maxArguments, c.most) << c.name;
    }
    EXPECT_EQ(findCommand("dispx"), nullptr);
    EXPECT_EQ(findCommand(""), nullptr);
    EXPECT_EQ(findCommand("abcdefghi"), nullptr);
}

} // namespace
} // namespace qarmel
