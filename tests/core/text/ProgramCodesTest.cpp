// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/ProgramCodes.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace qarmel {
namespace {

// Every line of the plain codes, read back from the kept ones: whole, from its start to its end
// and in pieces, and the rest of it from every place in it.
void expectSameLines(const ProgramCodes &codes, const std::string &plain)
{
    ASSERT_EQ(codes.size(), plain.size());
    for (std::size_t start = 0; start <= plain.size();) {
        const std::size_t breakAt = plain.find("\r\n", start);
        const std::size_t end = breakAt == std::string::npos ? plain.size() : breakAt;
        const std::size_t next = breakAt == std::string::npos ? plain.size() : breakAt + 2;
        ASSERT_EQ(codes.line(start, end - start), plain.substr(start, end - start)) << "line at " << start;
        for (std::size_t at = start; at < end; at += 3) {
            ASSERT_EQ(codes.restOfLine(at), plain.substr(at, next - at)) << "rest of the line from " << at;
            ASSERT_EQ(codes.line(at, 2), plain.substr(at, std::min<std::size_t>(2, next - at))) << "piece at " << at;
        }
        if (breakAt == std::string::npos)
            break;
        start = next;
    }
}

TEST(ProgramCodes, FollowEditsAsAPlainStringDoes)
{
    // Short lines, line breaks, and the codes that look like half of one (a lone \r or \n).
    const std::string alphabet = "ab \r\n\r\n\n\rxyz";
    std::mt19937 random(25);
    for (int round = 0; round < 40; ++round) {
        std::string plain;
        for (int i = 0; i < 200; ++i)
            plain += alphabet[random() % alphabet.size()];
        ProgramCodes codes;
        codes.assign(plain);
        for (int edit = 0; edit < 300; ++edit) {
            const std::size_t from = random() % (plain.size() + 3);
            const std::size_t removed = random() % 3 == 0 ? random() % 6 : 0;
            std::string inserted;
            for (std::size_t i = random() % 4; i > 0; --i)
                inserted += random() % 8 == 0 ? alphabet[random() % alphabet.size()] : 'k';
            codes.replace(from, removed, inserted);
            const std::size_t at = std::min(from, plain.size());
            plain.replace(at, std::min(removed, plain.size() - at), inserted);
            // Reading the whole now and then closes the room; the next edit opens it again.
            if (edit % 50 == 0) {
                ASSERT_EQ(codes.whole(), plain);
            }
            if (edit % 10 == 0) {
                expectSameLines(codes, plain);
            }
        }
        ASSERT_EQ(codes.whole(), plain);
        expectSameLines(codes, plain);
    }
}

TEST(ProgramCodes, TypingALongProgramFillsTheRoomAndMakesMore)
{
    std::string plain;
    for (int line = 0; line < 2000; ++line)
        plain += "Disp " + std::to_string(line) + "\r\n";
    ProgramCodes codes;
    codes.assign(plain);
    std::size_t caret = plain.find("Disp 1000") + 9;
    for (int key = 0; key < 10000; ++key, ++caret) {
        codes.replace(caret, 0, "x");
        plain.insert(caret, "x");
        if (key % 997 == 0) {
            ASSERT_EQ(codes.restOfLine(caret - 4),
                      plain.substr(caret - 4, plain.find("\r\n", caret) + 2 - (caret - 4)));
        }
    }
    for (int key = 0; key < 500; ++key) {
        codes.replace(--caret, 1, "");
        plain.erase(caret, 1);
    }
    expectSameLines(codes, plain);
    EXPECT_EQ(codes.whole(), plain);
}

} // namespace
} // namespace qarmel
