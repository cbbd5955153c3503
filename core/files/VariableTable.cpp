// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/VariableTable.h"

#include "core/common/Failure.h"
#include "core/files/AsciiCase.h"
#include "core/files/FileMessages.h"
#include "core/files/VariableFile.h"

#include <algorithm>
#include <iterator>
#include <numeric>

namespace qarmel {
namespace {

constexpr std::size_t kFolderOffset = 0x0A;
constexpr std::size_t kEntryCountOffset = 0x3A;
constexpr std::size_t kFirstEntryOffset = 0x3C;
constexpr std::size_t kEntrySize = 16;
// The width of each name field, both the default folder's and every entry's name at entry offset
// 4; headerName cuts a shorter name at its first zero byte.
constexpr std::size_t kFieldSize = 8;
// After the entries: the file size (4 bytes) and A5 5A.
constexpr std::size_t kTableEndSize = 6;
// A data block: four zero bytes, then the size word.
constexpr std::size_t kSizeWordAfter = 4;
// The size word is read big-endian and the checksum after the body little-endian.
constexpr std::size_t kSizeWordSize = 2;
constexpr std::size_t kChecksumSize = 2;

struct KindName {
    Code type;
    std::string_view name;
};

// variableKindName searches this table in order; a type missing here gets the unknown-type text
// rather than failing.
constexpr KindName kKindNames[] = {
    {0x00, "an expression"},
    {0x04, "a list"},
    {0x06, "a matrix"},
    {0x0A, "a data variable"},
    {0x0B, "a text variable"},
    {0x0C, "a string"},
    {0x0D, "a graph database"},
    {0x0E, "a figure"},
    {0x10, "a picture"},
    {kProgramType, "a program"},
    {kFunctionType, "a function"},
    {0x14, "a macro"},
    {0x1C, "an application's own variable"},
    {kFolderEntryType, "a folder"},
    {0x21, "an assembly program (ASM)"},
};

Code byteAt(std::string_view bytes, std::size_t offset)
{
    return static_cast<Code>(bytes[offset]);
}

// Reads `width` bytes from the highest down, shifting each lower byte in: bytes 34 12 at width 2
// give 0x12, then 0x1234. It does no bounds check, so callers check the size first.
std::size_t littleEndianAt(std::string_view bytes, std::size_t offset, int width)
{
    std::size_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = value << 8 | byteAt(bytes, offset + static_cast<std::size_t>(i));
    return value;
}

[[noreturn]] void damaged()
{
    throw Failure(std::string(kDamagedMessage));
}

} // namespace

std::string headerName(std::string_view field)
{
    // With no zero byte, find gives npos and the whole field is kept.
    return std::string(field.substr(0, field.find('\0')));
}

std::string_view variableKindName(Code type)
{
    const auto found = std::find_if(std::begin(kKindNames), std::end(kKindNames),
                                    [type](const KindName &kind) { return kind.type == type; });
    return found == std::end(kKindNames) ? std::string_view("a variable of an unknown type") : found->name;
}

std::vector<VariableEntry> readVariableTable(std::string_view bytes)
{
    if (!hasVariableFileSignature(bytes))
        throw Failure(std::string(kWrongSignatureMessage));
    // The count at 0x3A lies within these first 0x3C bytes, so it can be read once this holds.
    if (bytes.size() < kFirstEntryOffset)
        damaged();
    const std::size_t count = littleEndianAt(bytes, kEntryCountOffset, 2);
    // A table with no entries counts as damaged. The bound covers every entry and the 6 bytes
    // after them: 2 entries need 0x3C + 32 + 6 = 98 bytes.
    if (count == 0 || bytes.size() < kFirstEntryOffset + count * kEntrySize + kTableEndSize)
        damaged();

    std::vector<VariableEntry> entries;
    // Starts as the file's default folder; each folder entry replaces it for the entries after it
    // and is itself left out of the result.
    std::string folder = headerName(bytes.substr(kFolderOffset, kFieldSize));
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = kFirstEntryOffset + i * kEntrySize;
        VariableEntry entry;
        entry.dataOffset = littleEndianAt(bytes, at, 4);
        entry.name = headerName(bytes.substr(at + 4, kFieldSize));
        entry.type = byteAt(bytes, at + 12);
        entry.attribute = byteAt(bytes, at + 13);
        if (entry.type == kFolderEntryType) {
            folder = std::move(entry.name);
            continue;
        }
        entry.folder = folder;
        entries.push_back(std::move(entry));
    }
    return entries;
}

VariableData variableData(std::string_view bytes, const VariableEntry &entry)
{
    const std::size_t sizeWordAt = entry.dataOffset + kSizeWordAfter;
    // Comparing dataOffset with the size first keeps the subtraction from wrapping; six bytes must
    // follow it, the four zero bytes (their values unchecked) and the size word.
    if (entry.dataOffset > bytes.size() || bytes.size() - entry.dataOffset < kSizeWordAfter + kSizeWordSize)
        damaged();
    // Big-endian, unlike the table's fields: bytes 01 02 give 258.
    const std::size_t size = std::size_t{byteAt(bytes, sizeWordAt)} << 8 | byteAt(bytes, sizeWordAt + 1);
    const std::size_t bodyAt = sizeWordAt + kSizeWordSize;
    // bodyAt lies within the file by the check above, so this cannot wrap; the body and its two
    // checksum bytes must fit.
    if (bytes.size() - bodyAt < size + kChecksumSize)
        damaged();
    const std::string_view summed = bytes.substr(sizeWordAt, kSizeWordSize + size);
    // A wrong checksum does not throw; it only clears checksumMatches. The sum covers the size
    // word and body, not the zero bytes.
    return {bytes.substr(bodyAt, size), bodyAt, littleEndianAt(bytes, bodyAt + size, 2) == checksumOf(summed)};
}

// A wider sum wraps at a multiple of 2^16, so it keeps the low 16 bits.
std::uint16_t checksumOf(std::string_view bytes)
{
    return static_cast<std::uint16_t>(
        std::accumulate(bytes.begin(), bytes.end(), std::uint32_t{0},
                        [](std::uint32_t sum, char c) { return sum + static_cast<Code>(c); }));
}

} // namespace qarmel
