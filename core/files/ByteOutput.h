#pragma once

#include "text/CharacterCodes.h"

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
    void pout(Code data) { bytes_.push_back(static_cast<char>(data)); }
    void pout(std::string_view data) { bytes_.append(data); }

    std::size_t OutPos() const { return bytes_.size(); }
    const std::string &bytes() const { return bytes_; }
    std::string take() { return std::move(bytes_); }

private:
    std::string bytes_;
};

} // namespace qarmel
