// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/text/CharacterCodes.h"

#include <span>
#include <string_view>

// The backslash names that other link software writes into Graph Link text program lines for
// calculator characters (`\->\` for the store arrow, `\alpha\`, `\!=\` …). The table is
// data/graphlink-escapes.tsv, each name confirmed against the calculator file of the same program;
// the build turns it into code.
namespace qarmel {

struct GraphLinkEscape {
    std::string_view name; // between the two backslashes
    Code code;
};

// Sorted by name, byte by byte.
std::span<const GraphLinkEscape> graphLinkEscapes();

} // namespace qarmel
