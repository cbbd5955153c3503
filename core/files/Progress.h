// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>

namespace qarmel {

// Told the share of a long file operation done so far, 0..100; the place for a progress bar.
using Progress = std::function<void(int percent)>;

// Runs `step` over consecutive pieces [begin, end) that together cover [0, total), and after each
// piece reports 100 * end / total (rounded down), so that every value from 1 up that the count
// passes is reported once, in order, the last being 100. At most 100 pieces, so the callback may
// repaint; without a callback there is one piece.
void inPieces(std::size_t total, const Progress &progress,
              const std::function<void(std::size_t begin, std::size_t end)> &step);

} // namespace qarmel
