// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/VariableFile.h"

#include "core/common/Failure.h"
#include "core/files/AsciiCase.h"
#include "core/files/ByteOutput.h"
#include "core/files/CalculatorName.h"
#include "core/files/FileMessages.h"
#include "core/files/VariableTable.h"
#include "core/text/CharacterCodes.h"
#include "core/text/Insertion.h"
#include "core/tokens/Detokenizer.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace qarmel {
namespace {

constexpr std::string_view kTi92PlusSignature = "**TI92P*";
constexpr std::string_view kTi89Signature = "**TI89**";
// All four are recognised on reading; only the first two are written.
constexpr std::array<std::string_view, 4> kSignatures = {kTi92PlusSignature, kTi89Signature, "**TI92**", "**V200**"};

// Header layout (little-endian numbers); the variable itself starts with its size word.
constexpr std::size_t kDataOffset = 0x52;
// These offsets follow from the fields variableFile writes: 8 signature + 2 + 8 folder + 40
// comment + 2 count + 4 offset + 8 name + 1 type + 3 + 4 size + 2 = 0x52. Four zero bytes bring it
// to 0x56, and the size word to 0x58.
constexpr std::size_t kSizeWordOffset = 0x56;
constexpr std::size_t kBodyOffset = 0x58;
constexpr std::size_t kFieldSize = 8;
constexpr std::size_t kCommentSize = 40;

// Text-form body: the text, then this trailer: a zero byte ending the text, the editing cursor
// (2 bytes), the program tag, E4 E5 00, flag 2, flag 1, and the end mark.
constexpr std::size_t kTrailerSize = 10;
constexpr std::size_t kChecksumSize = 2;
constexpr Code kProgramTag = 0x19;
constexpr Code kFunctionTag = 0x17;
constexpr Code kTextFormFlag = 0x08;
constexpr Code kBodyEnd = 0xDC;

// Reads one byte as a calculator code; offset must be below bytes.size().
Code byteAt(std::string_view bytes, std::size_t offset)
{
    return static_cast<Code>(bytes[offset]);
}

// Least significant byte first. Width bytes of value are written, and higher bytes are cut off.
void poutLittleEndian(ByteOutput &out, std::uint32_t value, int width)
{
    for (int i = 0; i < width; ++i)
        out.pout(static_cast<Code>(value >> (8 * i)));
}

// Most significant byte first, as the size word and cursor are stored. Only the low 16 bits are
// written.
void poutBigEndian16(ByteOutput &out, std::size_t value)
{
    out.pout(static_cast<Code>(value >> 8));
    out.pout(static_cast<Code>(value));
}

// Pads the value with zero bytes to kFieldSize, so the value must not be longer than that.
void poutField(ByteOutput &out, std::string_view value)
{
    out.pout(value);
    out.pout(std::string(kFieldSize - value.size(), '\0'));
}

// Strips leading and trailing spaces; a text that is empty or all spaces gives an empty view.
std::string_view trimmedSpaces(std::string_view text)
{
    const std::size_t begin = text.find_first_not_of(' ');
    if (begin == std::string_view::npos)
        return {};
    return text.substr(begin, text.find_last_not_of(' ') + 1 - begin);
}

// The editor's "\r\n" and a lone 13 both become the calculator's line separator 13.
std::string calculatorText(std::string_view editorText)
{
    std::string text;
    text.reserve(editorText.size());
    std::size_t begin = 0;
    // Copying up to lineBreak + 1 keeps the 13 and drops the 10 after it. So "a\r\nb" becomes
    // "a\rb", and a lone 13 is copied unchanged.
    for (std::size_t lineBreak; (lineBreak = editorText.find("\r\n", begin)) != std::string_view::npos;) {
        text.append(editorText.substr(begin, lineBreak + 1 - begin));
        begin = lineBreak + 2;
    }
    text.append(editorText.substr(begin));
    return text;
}

// An editor position as an offset into the calculator's text, where a line break counts one.
std::size_t calculatorOffset(std::string_view editorText, int caret)
{
    const auto position = static_cast<std::size_t>(resolveCursor(caret, editorText));
    std::size_t lineBreaks = 0;
    // Counts each "\r\n" pair lying wholly before the position, so a caret between the 13 and the
    // 10 leaves that pair uncounted. Example: "ab\r\ncd" with the caret at 4, before c, counts one
    // pair and gives 3, the offset of c in "ab\rcd".
    for (std::size_t i = 1; i < position; ++i) {
        if (byteAt(editorText, i - 1) == kLineBreakFirst && byteAt(editorText, i) == kLineBreakSecond)
            ++lineBreaks;
    }
    return position - lineBreaks;
}

// Appends calculator text to editor text: each 13 becomes "\r\n".
void appendEditorText(std::string &text, std::string_view calculator)
{
    std::size_t begin = 0;
    // Each 13 gains a 10 after it; a lone 10 is left as it is.
    for (std::size_t lineBreak; (lineBreak = calculator.find('\r', begin)) != std::string_view::npos;) {
        text.append(calculator.substr(begin, lineBreak - begin)).append("\r\n");
        begin = lineBreak + 1;
    }
    text.append(calculator.substr(begin));
}

void appendTextForm(std::string &editorText, std::string_view text, const Progress &progress)
{
    editorText.reserve(text.size());
    // Pieces may end anywhere, because each 13 is a single byte and splitting the text never
    // breaks a line end.
    inPieces(text.size(), progress, [&](std::size_t begin, std::size_t end) {
        appendEditorText(editorText, text.substr(begin, end - begin));
    });
}

} // namespace

bool isFunction(std::string_view text)
{
    // The first line is taken as the name and parameter list, so a text of one line is never a
    // function.
    const std::size_t firstBreak = text.find("\r\n");
    if (firstBreak == std::string_view::npos)
        return false;
    const std::string_view rest = text.substr(firstBreak + 2);
    // The calculator also stores a body on one line, Func:…:EndFunc.
    const std::string_view line = trimmedSpaces(rest.substr(0, rest.find("\r\n")));
    // Example: a second line " func : Return x" trims to "func" before the colon and matches.
    // "Function" does not match.
    return equalsIgnoringAsciiCase(trimmedSpaces(line.substr(0, line.find(':'))), "Func");
}

std::string variableFile(Calculator calculator, const CalculatorProgram &program, int caret, const Progress &progress)
{
    // Name, folder, text conversion and the length check all run before the first byte is written,
    // so a Failure leaves no partial output.
    const std::string name = calculatorProgramName(program.name);
    const std::string folder = calculatorFolderName(program.folder);
    const std::string text = calculatorText(program.text);
    if (text.size() > kVariableTextLimit)
        throw Failure(std::string(kProgramTooLongMessage));
    const bool function = isFunction(program.text);
    // The size word counts the text and the 10-byte trailer. Capping the text at
    // kVariableTextLimit keeps this within 16 bits. Example: 5 bytes of text give 15, and a file
    // of 0x58 + 15 + 2 = 105 bytes.
    const std::size_t variableSize = text.size() + kTrailerSize;
    const std::size_t fileSize = kBodyOffset + variableSize + kChecksumSize;

    ByteOutput out;
    out.pout(calculator == Calculator::Ti89 ? kTi89Signature : kTi92PlusSignature);
    out.pout(std::string_view("\x01\x00", 2)); // fixed bytes after the signature
    poutField(out, folder);
    out.pout(std::string(kCommentSize, '\0'));
    poutLittleEndian(out, 1, 2); // number of variables
    poutLittleEndian(out, kDataOffset, 4);
    poutField(out, name);
    out.pout(function ? kFunctionType : kProgramType);
    out.pout(std::string_view("\0\0\0", 3)); // attribute (none) and a zero word
    // The file size counts everything, the checksum included.
    poutLittleEndian(out, static_cast<std::uint32_t>(fileSize), 4);
    out.pout(std::string_view("\xA5\x5A", 2));
    out.pout(std::string_view("\0\0\0\0", 4)); // the data block starts with four zero bytes
    poutBigEndian16(out, variableSize);

    // Progress covers only the text, the part that grows with the program.
    inPieces(text.size(), progress,
             [&](std::size_t begin, std::size_t end) { out.pout(std::string_view(text).substr(begin, end - begin)); });
    // The zero byte that ends the text is the first of the 10 trailer bytes.
    out.pout(Code{0});
    // The cursor is stored as an offset into the calculator's text, where each line break is one
    // byte.
    poutBigEndian16(out, calculatorOffset(program.text, caret));
    out.pout(function ? kFunctionTag : kProgramTag);
    out.pout(std::string_view("\xE4\xE5\0\0", 4)); // E4 E5 00, then flag 2: not locked
    out.pout(kTextFormFlag);
    out.pout(kBodyEnd);
    // The checksum covers the size word and body, from kSizeWordOffset to here, and is stored low
    // byte first.
    poutLittleEndian(out, checksumOf(std::string_view(out.bytes()).substr(kSizeWordOffset)), 2);
    return out.take();
}

bool hasVariableFileSignature(std::string_view bytes)
{
    // Only the first 8 bytes are compared, in any ASCII case.
    const std::string_view start = bytes.substr(0, kTi92PlusSignature.size());
    return std::any_of(kSignatures.begin(), kSignatures.end(),
                       [start](std::string_view signature) { return equalsIgnoringAsciiCase(start, signature); });
}

OpenedProgram readVariable(std::string_view bytes, const VariableEntry &entry, const Progress &progress)
{
    // Other types are refused before their data is looked at.
    if (entry.type != kProgramType && entry.type != kFunctionType)
        throw Failure(notAProgramMessage(entry.type));
    const VariableData data = variableData(bytes, entry);
    const std::string_view body = data.body;
    // Every body, whether text or tokenized, must hold at least the trailer and end with the end
    // mark.
    if (body.size() < kTrailerSize || static_cast<Code>(body.back()) != kBodyEnd)
        throw Failure(std::string(kDamagedMessage));
    const bool tokenized = isTokenizedBody(body);
    const std::size_t textSize = body.size() - kTrailerSize;
    const std::string_view text = body.substr(0, textSize);
    // The text ends at its zero byte, so a zero byte inside it means a damaged file.
    if (!tokenized && (body[textSize] != '\0' || text.find('\0') != std::string_view::npos))
        throw Failure(std::string(kDamagedMessage));

    OpenedProgram opened;
    opened.program.folder = entry.folder;
    opened.program.name = entry.name;
    opened.fromTokenizedForm = tokenized;
    // A tokenized body is rebuilt in one pass without progress; a text-form body is converted in
    // pieces.
    if (tokenized)
        opened.program.text = detokenize(body, data.bodyOffset);
    else
        appendTextForm(opened.program.text, text, progress);
    // A checksum mismatch does not stop reading; the program still opens, with a warning.
    if (!data.checksumMatches)
        opened.warnings.emplace_back(kChecksumWarning);
    return opened;
}

OpenedProgram readVariableFile(std::string_view bytes, const Progress &progress)
{
    const std::vector<VariableEntry> entries = readVariableTable(bytes);
    // Files with no entries and groups are both refused, with a message naming the count.
    if (entries.size() != 1)
        throw Failure(groupMessage(entries.size()));
    return readVariable(bytes, entries.front(), progress);
}

} // namespace qarmel
