// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/files/CalculatorProgram.h"
#include "core/files/Progress.h"

#include <string>
#include <string_view>

// The Graph Link text file, the plain-text form the calculator's link software imports: the
// lines \START92\, \COMMENT=, \NAME=<name>, \FILE=<file name>, the program lines and \STOP92\,
// each ended by 13 10. The program goes in as raw codes with its own "\r\n" line breaks;
// a lone 13 or 10 in it is written as that byte and, since lines are split only at 13 10, read
// back as itself, so a saved program opens byte for byte as it was. Other link software spells 38
// calculator characters as backslash names (\->\ \alpha\ \!=\ …, GraphLinkEscapes.h): the reader
// turns those into their codes, so a program holding one of them literally opens with that
// character instead; any other backslash stays as it is.
namespace qarmel {

inline constexpr std::string_view kGraphLinkStartLine = "\\START92\\";

// The whole file for `program` saved as `path`; \FILE= records the file's name alone. The folder
// is not part of the format. The \FILE= line only informs the link software, so a character of
// the name without a calculator code is written there as '?' rather than refusing the save.
// Progress is reported over the program text and reaches 100.
std::string graphLinkText(const CalculatorProgram &program, std::u16string_view path, const Progress &progress = {});

// Whether the first line is \START92\ (ended by 13 10, a lone 10, a lone 13 or the file's end).
bool isGraphLinkText(std::string_view bytes);

// Reads any file that isGraphLinkText accepts. Lines end the way the first line ends, so a file
// whose lines end in a lone 10 reads too. Header lines (\COMMENT=, \NAME=, \FILE=, each at most
// once, in any order) run up to the first other line; the program is the lines from there up to
// the last \STOP92\ line, less an empty line between EndPrgm or EndFunc and \STOP92\ (other link
// software writes one; the program ends at its EndPrgm). The folder is empty: the format has none.
// Throws Failure when the first line is not \START92\. Zero bytes are left out of the whole file
// before it is read, with a warning; a missing \STOP92\ line is warned of too.
OpenedProgram readGraphLinkText(std::string_view bytes, const Progress &progress = {});

} // namespace qarmel
