// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/search/CaseFolding.h"

#include <algorithm>

namespace qarmel {

// Texts of different lengths give false; otherwise each code pair is compared after foldCase.
bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, sameCodeIgnoringCase);
}

} // namespace qarmel
