// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/CalculatorName.h"

#include "core/common/Failure.h"
#include "core/files/FileMessages.h"
#include "core/text/CharacterCodes.h"
#include "core/text/FoldedCase.h"

#include <algorithm>

namespace qarmel {
namespace {

// Longest name the calculator takes; program names and folder names share this limit.
constexpr std::size_t kNameLimit = 8;

bool isLetter(Code code)
{
    constexpr Code kFirstGreek = 128, kLastGreek = 148, kCapitalPi = 139, kPi = 140, kCapitalSigma = 142;
    constexpr Code kFirstAccented = 192, kTimes = 215, kDivide = 247;
    if ((code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z'))
        return true;
    if (code >= kFirstGreek && code <= kLastGreek)
        return code != kCapitalPi && code != kPi && code != kCapitalSigma;
    // Every code from 192 upward counts as a letter except 215 and 247, while codes 149..191 and
    // any ASCII code outside A..Z and a..z do not.
    return code >= kFirstAccented && code != kTimes && code != kDivide;
}

bool isNameCharacter(Code code)
{
    return isLetter(code) || (code >= '0' && code <= '9') || code == '_';
}

} // namespace

bool isCalculatorName(std::string_view name)
{
    // Only the first character must be a letter, and digits and _ may follow: "a_1" passes, while
    // "1a", "" and the nine-character "abcdefghi" fail.
    return !name.empty() && name.size() <= kNameLimit && isLetter(static_cast<Code>(name.front()))
           && std::all_of(name.begin(), name.end(), [](char c) { return isNameCharacter(static_cast<Code>(c)); });
}

std::string calculatorProgramName(std::string_view name)
{
    if (!isCalculatorName(name))
        throw Failure(std::string(kInvalidProgramNameMessage));
    // The check runs before folding, so capitals A..Z are accepted and come out in lower case:
    // "Prog1" gives "prog1".
    return foldedCase(name);
}

std::string calculatorFolderName(std::string_view folder)
{
    // An empty folder skips the check and folds to an empty string, which stands for the
    // calculator's current folder.
    if (!folder.empty() && !isCalculatorName(folder))
        throw Failure(std::string(kInvalidFolderNameMessage));
    return foldedCase(folder);
}

} // namespace qarmel
