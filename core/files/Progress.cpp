// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/Progress.h"

namespace qarmel {

void inPieces(std::size_t total, const Progress &progress,
              const std::function<void(std::size_t begin, std::size_t end)> &step)
{
    // Without a callback, the step runs once over everything, even when total is 0.
    if (!progress) {
        step(0, total);
        return;
    }
    // Nothing to step over, but the bar is still completed.
    if (total == 0) {
        progress(100);
        return;
    }
    std::size_t begin = 0;
    int reported = -1;
    for (std::size_t percent = 1; percent <= 100; ++percent) {
        // The smallest count whose share reaches this percentage.
        const std::size_t end = (total * percent + 99) / 100;
        if (end == begin)
            continue;
        step(begin, end);
        begin = end;
        const int done = static_cast<int>(end * 100 / total);
        if (done != reported) {
            progress(done);
            reported = done;
        }
    }
}

} // namespace qarmel
