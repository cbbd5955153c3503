// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/text/CharacterCodes.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace qarmel {

// The code of a character shown in the editor; throws Failure("Overflow") for a character
// that has none.
Code stb(char16_t character);

// The bytes of one output file, built in memory so that the caller can write the file in one
// piece. `OutPos` is the count of bytes written so far, which is also the 1-based position of
// the last one.
class ByteOutput {
public:
    void pout(Code data) { m_bytes.push_back(static_cast<char>(data)); }
    void pout(std::string_view data) { m_bytes.append(data); }

    std::size_t OutPos() const { return m_bytes.size(); }
    const std::string &bytes() const { return m_bytes; }
    std::string take() { return std::move(m_bytes); }

private:
    std::string m_bytes;
};

} // namespace qarmel
