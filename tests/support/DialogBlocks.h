// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/ProgramTexts.h"

#include <string>

// The Dialog blocks that the builder's core test and its window test both expect.
namespace programTexts {

// The form titled "Graph": a converted Request "Name" into nm, a Text "Mode" and a DropDown
// "Red,Color" into col.
inline const std::string kGraphDialogBlock = lines({"dialog",
                                                    R"(title "Graph")",
                                                    R"(Request "Name",nm)",
                                                    R"(Text "Mode")",
                                                    R"(DropDown "",{"Red","Color"},col)",
                                                    "",
                                                    "",
                                                    "",
                                                    "EndDlog",
                                                    "",
                                                    "",
                                                    "expr(nm)\x16nm",
                                                    "",
                                                    "if col=1 then",
                                                    "",
                                                    "elseif col=2 then",
                                                    "",
                                                    "endif",
                                                    "",
                                                    ""});

// An empty form: the bare skeleton.
inline const std::string kEmptyDialogBlock = "dialog\r\ntitle \"\"\r\n"
                                             "\r\n\r\n\r\n\r\n\r\n\r\n"
                                             "EndDlog\r\n"
                                             "\r\n\r\n\r\n\r\n";

} // namespace programTexts
