// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language/StringsAndComments.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace qarmel {
namespace {

// Where a string or comment opened at `p` ends, as a reader going code by code finds it.
std::size_t endReadOneByOne(std::string_view text, std::size_t p)
{
    const bool string = static_cast<Code>(text[p]) == kQuote;
    for (++p; p < text.size(); ++p) {
        if (text[p] == '\r' && p + 1 < text.size() && text[p + 1] == '\n')
            return p;
        if (string && static_cast<Code>(text[p]) == kQuote)
            return p + 1;
    }
    return text.size();
}

TEST(StringsAndComments, EndsAgreeWithAReaderGoingCodeByCode)
{
    // Runs longer than a sixteen-code step, with lone carriage returns and line feeds.
    const std::string codes = std::string("\"\r\n") + static_cast<char>(kCommentMark) + "abcdefgh ";
    std::mt19937 random(5);
    for (int round = 0; round < 500; ++round) {
        std::string text(random() % 120, ' ');
        for (char &c : text)
            c = codes[random() % codes.size()];
        for (std::size_t p = 0; p < text.size(); ++p) {
            if (static_cast<Code>(text[p]) == kQuote) {
                ASSERT_EQ(stringEnd(text, p), endReadOneByOne(text, p)) << "string at " << p;
            } else if (static_cast<Code>(text[p]) == kCommentMark) {
                ASSERT_EQ(commentEnd(text, p), endReadOneByOne(text, p)) << "comment at " << p;
            }
        }
    }
}

} // namespace
} // namespace qarmel
