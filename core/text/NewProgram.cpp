// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/NewProgram.h"

#include "core/text/Insertion.h"

namespace qarmel {

std::string welcomeText()
{
    // The signature stands on the last line after 33 spaces, with no line break after it.
    return "Welcome To Qarmel TI92+ Editor\r\n"
           "\r\n"
           "You've to click on New program Icon first or Select New Program from the file menu"
           " to start writing your program\r\n"
           "\r\n"
           "I hope you enjoy it\r\n"
           + std::string(33, ' ') + "The Qarmel team";
}

std::string_view fieldValue(std::string_view text)
{
    // Cutting at code 0 comes first, so "ab" followed by code 0 stays "ab", while "Program123" is
    // cut to "Program1".
    return cutAtCodeZero(text).substr(0, kFieldLimit);
}

} // namespace qarmel
