// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language/AssignedVariables.h"
#include "tests/core/language/ReferenceAssignedVariables.h"
#include "tests/support/RealPrograms.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace qarmel {
namespace {

// Pieces of random programs: every assigning instruction, stores, strings and comments (with line
// feeds inside), brackets, folders, built-ins and names joined to signs.
const std::vector<std::string> kPieces = {
    "For i,1,3",
    "For ",
    "Define f(x)=x",
    "Prompt a,b",
    "Prompt ",
    "Input \"v\",w",
    "Input w",
    "InputStr \"s\",s",
    "PopUp {\"a\"},p",
    "DropDown \"d\",{\"1\"},dd",
    "Request \"r\",rq",
    "Request ",
    "\x16",
    "\x16x",
    "\x16m[1]",
    "\x16main\\v",
    "\x16xmin",
    "\x16Long_name1",
    "\x16"
    "cos\xB4",
    "(a,b)",
    "(",
    ")",
    "[",
    "]",
    "{",
    "}",
    ",",
    ":",
    "\r\n",
    "\r\n",
    "\n",
    "\r",
    " ",
    "\"s\"",
    "\"open",
    "\"a\n\x16q\"",
    "\xA9 note",
    "\xA9\n\x16r",
    "n",
    "N",
    "x",
    "mat\x12list",
    "Disp ",
    "1",
    "+",
};

// Joins 0 to 29 pieces chosen at random. Pieces such as "For ", "(" and "\"open" leave
// instructions, brackets and strings unfinished, so the comparison also covers broken text.
std::string randomProgram(std::mt19937 &random)
{
    std::string program;
    const std::size_t count = random() % 30;
    for (std::size_t i = 0; i < count; ++i)
        program += kPieces[random() % kPieces.size()];
    return program;
}

TEST(AssignedVariablesReference, AgreesOnRandomPrograms)
{
    // Seed 21 makes every run check the same 20,000 programs, so a failure can be reproduced.
    std::mt19937 random(21);
    for (int round = 0; round < 20000; ++round) {
        const std::string program = randomProgram(random);
        // ASSERT stops at the first disagreement and prints the program that caused it.
        ASSERT_EQ(assignedVariables(program), reference::assignedVariables(program)) << program;
    }
}

TEST(AssignedVariablesReference, AgreesOnRealPrograms)
{
    // EXPECT goes on through all real programs and names each one where the two disagree.
    for (const realPrograms::RealProgram &program : realPrograms::all())
        EXPECT_EQ(assignedVariables(program.text), reference::assignedVariables(program.text)) << program.name;
}

} // namespace
} // namespace qarmel
