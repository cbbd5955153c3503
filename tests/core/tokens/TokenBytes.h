// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tokens/Detokenizer.h"

#include <exception>
#include <string>
#include <string_view>

// Tokenized bodies for the tests, written as hex in file order (ascending addresses).
namespace qarmel::test {

// "E9 12 E4" -> the bytes 0xE9 0x12 0xE4.
inline std::string hex(std::string_view text)
{
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ')
            continue;
        bytes.push_back(static_cast<char>(std::stoi(std::string(text.substr(i, 2)), nullptr, 16)));
        ++i;
    }
    return bytes;
}

// The end of every body: the parameter list's END_TAG, in-use counter, flag 2, flag 1 and 0xDC.
inline const std::string kNoParameters = hex("E5 00 00 00 DC");

// A program whose one line is the statement `statement`: () / Prgm / statement.
inline std::string programWithLine(const std::string &statement)
{
    return hex("E9") + statement + hex("00 E8 19 E4") + kNoParameters;
}

inline constexpr std::string_view kProgramHead = "()\r\nPrgm\r\n";

// The text of a body, or the message of its failure.
inline std::string textOrMessage(const std::string &body)
{
    try {
        return detokenize(body);
    } catch (const std::exception &failure) {
        return failure.what();
    }
}

} // namespace qarmel::test
