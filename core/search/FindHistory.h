// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The history list of one of the find window's boxes: each distinct non-empty text once, in the
// order of first use; nothing leaves it. A new text goes in at the position the list's counter
// gives, which is the end unless the counter was reset while the list kept its texts.
namespace qarmel {

class FindHistory {
public:
    // Adds the box's text unless it is empty or listed already (compared exactly, case
    // included); gives the position it went in at.
    std::optional<int> add(std::string_view text);

    // Restarts the counter at 0 as at program start; the listed texts stay.
    void resetCount() { m_count = 0; }

    const std::vector<std::string> &entries() const { return m_entries; }

private:
    std::vector<std::string> m_entries;
    int m_count = 0;
};

} // namespace qarmel
