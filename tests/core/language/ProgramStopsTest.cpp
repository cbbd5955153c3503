// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language/ProgramStops.h"

#include "core/text/CharacterCodes.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace qarmel {
namespace {

using Stops = std::vector<std::size_t>;

Stops allStops(std::string_view program)
{
    Stops stops;
    ProgramStops finder(program);
    // next gives the program's size once no stop is left, which ends the loop.
    for (std::size_t p = finder.next(); p < program.size(); p = finder.next())
        stops.push_back(p);
    return stops;
}

// The stops as a reader walking code by code finds them.
Stops stopsReadOneByOne(std::string_view program)
{
    // This walker reads one code at a time as a plain check on ProgramStops, which must find the
    // same stops.
    enum class Inside { Code, String, Comment } inside = Inside::Code;
    Stops stops;
    for (std::size_t p = 0; p < program.size(); ++p) {
        const auto c = static_cast<Code>(program[p]);
        // A "\r\n" is tested first, in every state, so it ends a string or comment; its stop is at
        // the "\n", and a lone "\r" or "\n" is no stop.
        if (c == '\n' && p > 0 && program[p - 1] == '\r') {
            inside = Inside::Code;
            stops.push_back(p);
        } else if (inside == Inside::String) {
            // Inside a string, only a quote leads back to code.
            inside = c == '"' ? Inside::Code : Inside::String;
        } else if (inside == Inside::Code) {
            if (c == '"')
                inside = Inside::String;
            else if (c == kCommentMark)
                inside = Inside::Comment;
            else if (c == kStoreArrow || c == ':')
                stops.push_back(p);
        }
    }
    return stops;
}

// For "1"+sto+"a:2"+sto+"b\r\n" the stops are the stores at 1 and 5, the colon at 3 and the "\n"
// at 8. Cases with the 70-code text run a string, comment or break across the 64-code span their
// names speak of.
TEST(ProgramStops, FindsStoresAndStatementEndsOutsideStringsAndComments)
{
    const std::string sto(1, '\x16');
    const std::string rem(1, '\xA9');
    const std::string longText(70, 'a');
    const struct {
        const char *name;
        std::string program;
        Stops stops;
    } cases[] = {
        {"stores, colons and line breaks", "1" + sto + "a:2" + sto + "b\r\n", {1, 3, 5, 8}},
        {"a string hides them", "\"a:" + sto + "\"" + sto + "x", {5}},
        {"a comment hides them up to its line's end", rem + " " + sto + ":\"\r\n" + sto, {6, 7}},
        {"a line break ends a string left open", "\"open" + sto + "\r\n" + sto, {7, 8}},
        {"a string across 64 codes", "\"" + longText + sto + "\"" + sto, {73}},
        {"a comment across 64 codes", rem + longText + ":\r\n:", {73, 74}},
        {"a string left open across 64 codes", "\"" + longText + "\r\n" + sto, {72, 73}},
        {"quotes in a comment open no string", rem + "\"" + longText + "\r\n\"" + sto + "\"" + sto, {73, 77}},
        {"a line feed alone is no stop", "a\nb" + sto + "c", {3}},
        {"a string holds a line feed", "\"a\n" + sto + "\"" + sto, {5}},
        {"a comment holds a line feed", rem + "a\n:" + sto + "\r\n:", {6, 7}},
        {"a line break split across blocks", std::string(63, 'a') + "\r\n:", {64, 65}},
        {"a line feed alone at a block's start", rem + std::string(63, 'a') + "\n:\r\n:", {67, 68}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(allStops(c.program), c.stops) << c.name;
}

TEST(ProgramStops, AgreesWithAReaderGoingCodeByCode)
{
    // A small set of codes, with quotes, colons, lone "\n" and "\r" each given twice, makes
    // breaks, strings and comments common in the random programs.
    const std::string codes = std::string("\"\"::\n\n\r\r") + '\x16' + '\xA9' + "a  ";
    std::mt19937 random(13);
    for (int round = 0; round < 2000; ++round) {
        // Lengths run from 0 to 299, so the empty program is tried as well.
        std::string program(random() % 300, ' ');
        for (char &c : program)
            c = codes[random() % codes.size()];
        ASSERT_EQ(allStops(program), stopsReadOneByOne(program)) << program;
    }
}

TEST(ProgramStops, GoesOnFromAStatementReadPastItsStops)
{
    const std::string sto(1, '\x16');
    // "Input \"" takes 0 to 6, the a's take 7 to 106, the quote is 107, the store 108, s 109, the
    // colon 110, the second store 111 and t 112; the size is 113.
    const std::string program = "Input \"" + std::string(100, 'a') + "\"" + sto + "s:" + sto + "t";
    ProgramStops finder(program);
    finder.resumeAt(110); // the colon: the store at 108 was the statement's own
    EXPECT_EQ(finder.next(), 110u);
    EXPECT_EQ(finder.next(), 111u);
    EXPECT_EQ(finder.next(), program.size());
}

} // namespace
} // namespace qarmel
