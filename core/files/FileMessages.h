// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// What the user reads around saving and opening program files: dialog titles and filters (in
// the file dialog's "Name (*.ext *.ext)" form, entries separated by ";;"), messages and warnings.
namespace qarmel {

// Save checks this before it shows its dialog; it is shown with its own title and a warning icon.
inline constexpr std::string_view kNothingToSaveMessage =
    "Nothing to save, please write your program first and then try again";
inline constexpr std::string_view kNothingToSaveTitle = "Qarmel Ti92+ Editor";

inline constexpr std::string_view kSaveDialogTitle = "Saving Files in Ascii Text Format";
inline constexpr std::string_view kSaveDialogFilter = "Text (*.txt)";

inline constexpr std::string_view kSaveAsDialogTitle = "Save Program As";
inline constexpr std::string_view kOpenDialogTitle = "Open Program";
inline constexpr std::string_view kOpenDialogFilter = "Calculator programs (*.9xp *.9xf *.89p *.89f *.89g *.9xg *.92g "
                                                      "*.v2g *.txt);;"
                                                      "Ti92P format (*.9xp *.9xf);;"
                                                      "TI-89 format (*.89p *.89f);;"
                                                      "Group files (*.89g *.9xg *.92g *.v2g);;"
                                                      "Text (*.txt)";

// Opening fails with one of these, and the program in the editor stays as it was.
inline constexpr std::string_view kWrongSignatureMessage =
    "This file is not a TI-89 or TI-92 Plus variable file, so it cannot be opened.";
// "This file holds a list, not a program or a function, so it cannot be opened."; an
// assembly program is said to have no text to edit.
std::string notAProgramMessage(unsigned char type);
// For a group file read where one variable is wanted.
std::string groupMessage(std::size_t variables);
inline constexpr std::string_view kDamagedMessage = "This file is damaged or incomplete, so it cannot be opened.";
inline constexpr std::string_view kEmptyFileMessage =
    "This file is empty: there is no program in it, so it cannot be opened.";
// Followed by the offset and value of the first byte that is not UTF-8.
inline constexpr std::string_view kNotTextMessage =
    "This file is neither Graph Link text nor UTF-8 text, so it cannot be opened: ";

// Opening succeeds and the user is told one of these afterwards.
inline constexpr std::string_view kConvertedFromTokensNotice =
    "This program was stored in tokenized form (it has been run on the calculator) and has been "
    "turned back into text. Saving writes the text form, which the calculator tokenizes again "
    "when the program first runs.";
inline constexpr std::string_view kChecksumWarning =
    "The file's checksum does not match its contents: the file may be damaged. "
    "Check the program before you use it.";
inline constexpr std::string_view kMissingStopLineWarning =
    "The file has no closing \\STOP92\\ line: it may be incomplete. "
    "Check the end of the program before you use it.";
inline constexpr std::string_view kZeroBytesWarning =
    "The file holds zero bytes, which a program cannot contain; they were left out.";
// Followed by the characters themselves.
inline constexpr std::string_view kCharactersLeftOutWarning =
    "These characters have no calculator code and were left out: ";

// Saving in a calculator format fails with one of these before any file is touched.
inline constexpr std::string_view kInvalidProgramNameMessage =
    "The calculator cannot take this program name. A name has 1 to 8 characters: letters, "
    "digits and _, starting with a letter.";
inline constexpr std::string_view kInvalidFolderNameMessage =
    "The calculator cannot take this folder name. Leave the folder empty for the calculator's "
    "current folder, or give 1 to 8 characters: letters, digits and _, starting with a letter.";
inline constexpr std::string_view kProgramTooLongMessage =
    "The program is too long for a calculator file: it may hold at most 65,525 characters, "
    "each line break counting one.";
inline constexpr std::string_view kUnknownOutputFormatMessage =
    "Choose a file name ending in .txt (Graph Link text), .9xp (TI-92 Plus program), "
    ".89p (TI-89 program), .9xf (TI-92 Plus function) or .89f (TI-89 function).";
inline constexpr std::string_view kFunctionNeedsFunctionFileMessage =
    "This program is a function (the line after its parameter list reads Func): "
    "choose a file name ending in .9xf or .89f.";
inline constexpr std::string_view kProgramNeedsProgramFileMessage =
    "This program is not a function (the line after its parameter list does not read Func): "
    "choose a file name ending in .9xp or .89p.";

} // namespace qarmel
