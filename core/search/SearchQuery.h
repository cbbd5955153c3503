// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace qarmel {

// What the find window searches for: the find box's text as calculator codes and its two check boxes.
struct SearchQuery {
    std::string_view text;
    bool caseSensitive = false;
    bool wholeWord = false;
};

// A found range of the program text, 0-based, as the selection it becomes.
struct Match {
    int start = 0;
    int length = 0;

    bool operator==(const Match &) const = default;
};

} // namespace qarmel
