// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/text/CharacterCodes.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The table at the head of every TI-89 / TI-92 Plus variable file, single or group: the
// signature, the default folder at 0x0A, the number of entries at 0x3A and from 0x3C the
// entries of 16 bytes each (data offset, name, type, attribute, two more bytes). An entry of the
// folder type names the folder of the variables after it. Each variable's data block, at its
// offset, holds four zero bytes, the big-endian size word, the body and a checksum.
namespace qarmel {

inline constexpr Code kFolderEntryType = 0x1F;
inline constexpr Code kProgramType = 0x12;
inline constexpr Code kFunctionType = 0x13;

struct VariableEntry {
    std::string folder; // the folder entry's name before it, else the file's default folder
    std::string name;
    Code type = 0;
    Code attribute = 0;
    std::size_t dataOffset = 0; // where the four zero bytes before the size word start
};

// The variables of the file, folder entries folded into them, in the file's order. Names end at
// their first zero byte. Throws Failure with kWrongSignatureMessage or kDamagedMessage when the
// signature or the table itself cannot be read; an entry whose data lies outside the file is
// still listed, and only reading its data fails.
std::vector<VariableEntry> readVariableTable(std::string_view bytes);

struct VariableData {
    std::string_view body; // after the size word, up to the checksum
    std::size_t bodyOffset = 0; // where the body starts in the file
    bool checksumMatches = true;
};

// The entry's data. Throws Failure with kDamagedMessage when it does not fit in the file.
VariableData variableData(std::string_view bytes, const VariableEntry &entry);

// A data block's checksum over its size word and body: the low 16 bits of the byte sum.
std::uint16_t checksumOf(std::string_view bytes);

// A name field of a header: up to its first zero byte.
std::string headerName(std::string_view field);

// What a variable of `type` is, in words: "a list", "an assembly program (ASM)".
std::string_view variableKindName(Code type);

} // namespace qarmel
