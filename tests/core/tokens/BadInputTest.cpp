// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/common/Failure.h"
#include "core/tokens/Detokenizer.h"
#include "core/tokens/TokenMessages.h"
#include "tests/core/tokens/TokenBytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace qarmel {
namespace {

using test::hex;

// Truncated and corrupted bodies: each ends with the problem and the offset where it was met.
TEST(BadInput, EndsWithAMessageNamingTheOffset)
{
    // A well-formed body. It is decoded at the end of the test, and dropping its first byte gives
    // the no-end-mark case.
    const std::string good = hex("E9 12 E4 00 E8 02 01 1F 08 93 00 E8 19 E4 E5 00 00 00 DC");
    const struct {
        const char *what;
        std::string body;
        TokenProblem problem;
        std::size_t offset;
        // The text of the unknown tag for the message; it is empty for every other problem.
        std::string tag;
    } cases[] = {
        {"unknown primary tag", hex("E9 F5 00 E8 19 E4") + test::kNoParameters, TokenProblem::UnknownTag, 1, "0xF5"},
        {"unknown secondary tag", hex("E9 40 E3 00 E8 19 E4") + test::kNoParameters, TokenProblem::UnknownTag, 2,
         "0xE3 0x40"},
        {"unknown command", hex("E9 98 E4 00 E8 19 E4") + test::kNoParameters, TokenProblem::UnknownTag, 2,
         "0xE4 0x98"},
        {"unknown system variable", hex("E9 F0 1C 00 E8 19 E4") + test::kNoParameters, TokenProblem::UnknownTag, 2,
         "0x1C 0xF0"},
        {"variable type inside an expression", hex("E9 DC 08 8B 00 E8 19 E4") + test::kNoParameters,
         TokenProblem::NotInPrograms, 1, "0xDC"},
        {"no end mark", good.substr(1), TokenProblem::PastTheData, 1, ""},
        {"number longer than the data", hex("05 1F 00 E8 19 E4") + test::kNoParameters, TokenProblem::PastTheData, 1,
         ""},
        {"name without its first zero", hex("61 62 00 00 E8 19 E4") + test::kNoParameters, TokenProblem::PastTheData, 2,
         ""},
        {"list without END_TAG", hex("E9 01 01 1F D9 00 E8 19 E4") + test::kNoParameters, TokenProblem::Unclosed, 0,
         ""},
        {"operator missing an operand", hex("E9 08 8B 00 E8 19 E4") + test::kNoParameters, TokenProblem::Unclosed, 0,
         ""},
        {"END_TAG as an operand", hex("E9 E5 08 8B 00 E8 19 E4") + test::kNoParameters, TokenProblem::Unclosed, 1, ""},
        {"call without a name", hex("E9 E5 DA 00 E8 19 E4") + test::kNoParameters, TokenProblem::Unclosed, 1, ""},
        {"statement where an operand should be", hex("E9 00 E8 8B 00 E8 19 E4") + test::kNoParameters,
         TokenProblem::Unclosed, 2, ""},
        {"float with a digit above 9", hex("E9 40 00 3A 00 00 00 00 00 00 23 00 E8 19 E4") + test::kNoParameters,
         TokenProblem::Malformed, 10, ""},
        {"empty name", hex("E9 00 00 00 E8 19 E4") + test::kNoParameters, TokenProblem::Malformed, 2, ""},
        {"binary of a name", hex("E9 08 2B E3 00 E8 19 E4") + test::kNoParameters, TokenProblem::Malformed, 3, ""},
        {"body shorter than its trailer", hex("00 DC"), TokenProblem::PastTheData, 0, ""},
        // Real files: a zero below the comment tag, then the text ended by its own zero.
        {"comment with a byte other than 0 below its tag", hex("E9 00 61 00 01 E6 00 E8 19 E4") + test::kNoParameters,
         TokenProblem::Malformed, 5, ""},
    };
    // Table offsets count from the start of the body. detokenize is told where the body sits in
    // the file, and its message adds that position. The unknown primary tag at 1 is therefore
    // reported at 0x0059.
    constexpr std::size_t kBodyOffset = 0x58;
    for (const auto &c : cases) {
        // The expected text comes from the same formatter, so this test checks the problem, offset
        // and tag rather than the wording.
        const std::string expected = tokenProblemMessage(c.problem, kBodyOffset + c.offset, c.tag);
        // Any std::exception is caught and its text compared. If detokenize returns, the case
        // fails outright.
        try {
            detokenize(c.body, kBodyOffset);
            ADD_FAILURE() << c.what << ": no failure";
        } catch (const std::exception &failure) {
            EXPECT_EQ(failure.what(), expected) << c.what;
        }
    }
    // Called without a body offset; the body must decode to the four-line program.
    EXPECT_EQ(detokenize(good), "()\r\nPrgm\r\nx^2\r\nEndPrgm");
}

// The offset prints as 0x plus four hex digits. The tag appears only for an unknown tag.
TEST(BadInput, MessagesSayWhatAndWhere)
{
    EXPECT_EQ(tokenProblemMessage(TokenProblem::UnknownTag, 0xA3, "0xE3 0x40"),
              "This tokenized program cannot be read: unknown tag 0xE3 0x40 at offset 0x00A3 of the file.");
    EXPECT_EQ(tokenProblemMessage(TokenProblem::Unclosed, 0x1234),
              "This tokenized program cannot be read: an expression does not close at offset 0x1234 of the file.");
}

// Binary mode reads the file as raw bytes, so CR LF pairs and zero bytes reach detokenize
// unchanged.
std::string contentsOf(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The fuzz target's seeds and findings: each reads as text without code 0, or fails with a message.
TEST(BadInput, CorpusReplay)
{
    // Counts the files read. The check at the end fails when fewer than eight are found, so a
    // wrong or empty corpus path cannot pass by testing nothing.
    int seeds = 0;
    for (const auto &entry : std::filesystem::directory_iterator(QARMEL_FUZZ_CORPUS "/tokenized_program")) {
        ++seeds;
        try {
            // A Failure is an accepted outcome. Otherwise the decoded text must hold no code 0.
            // Any other exception escapes and fails the test.
            EXPECT_EQ(detokenize(contentsOf(entry.path())).find('\0'), std::string::npos) << entry.path();
        } catch (const Failure &) {
        }
    }
    EXPECT_GE(seeds, 8);
}

} // namespace
} // namespace qarmel
