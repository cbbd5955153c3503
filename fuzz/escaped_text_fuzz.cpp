// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/GraphLinkText.h"
#include "fuzz/FuzzChecks.h"

#include <cstdlib>

// Program lines of other link software, backslash names among them: whatever they decode to is
// fit for the editor, and saving it in our own form and opening that gives the same text back
// (but for an empty last line after EndPrgm, which the reader takes for the envelope's).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string lines(reinterpret_cast<const char *>(data), size);
    const std::string file = "\\START92\\\r\n\\NAME=p\r\n" + lines + "\r\n\r\n\\STOP92\\\r\n";
    try {
        const qarmel::OpenedProgram opened = qarmel::readGraphLinkText(file);
        qarmel::fuzz::checkFitForTheEditor(opened.program);
        const std::string &text = opened.program.text;
        const std::string written = qarmel::graphLinkText(opened.program, u"p.txt");
        if (!text.ends_with("\r\n") && qarmel::readGraphLinkText(written).program.text != text)
            std::abort();
    } catch (const qarmel::Failure &) {
    }
    return 0;
}
