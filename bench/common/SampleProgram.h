// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// A program of ordinary lines (a store arrow, a string, a comment) cut to the given size.
inline std::string sampleProgram(std::size_t size)
{
    std::string program;
    program.reserve(size + 64);
    while (program.size() < size)
        program += "If x\x16y>3 Then\r\n  Disp \"\xA9 note\"\r\nEndIf\r\n";
    program.resize(size);
    return program;
}
