// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/Progress.h"

#include <gtest/gtest.h>

#include <vector>

namespace qarmel {
namespace {

// Records one run of inPieces: each [begin, end) range passed to the work callback, in call order,
// and each percentage passed to the progress callback.
struct Pieces {
    std::vector<std::pair<std::size_t, std::size_t>> pieces;
    std::vector<int> reported;
};

// Runs inPieces over total items. With withProgress false it passes an empty Progress, so a test
// can see what inPieces does when no callback is given.
Pieces runInPieces(std::size_t total, bool withProgress)
{
    Pieces run;
    const Progress progress = [&run](int percent) { run.reported.push_back(percent); };
    inPieces(total, withProgress ? progress : Progress{},
             [&run](std::size_t begin, std::size_t end) { run.pieces.emplace_back(begin, end); });
    return run;
}

TEST(InPieces, ReportsEachShareOnceAfterThePieceThatReachesIt)
{
    // The totals lie below, at and above 100, so a share of progress can be reached inside one
    // item or only after several.
    for (const std::size_t total : {1u, 3u, 19u, 100u, 101u, 1000u, 65'536u}) {
        const Pieces run = runInPieces(total, true);
        std::vector<int> expected;
        // A share is floor(100 * i / total) after i items, listed only the first time it is
        // reached. For total 3 this gives 33, 66, 100; for total 1 it gives just 100.
        for (std::size_t i = 1; i <= total; ++i) {
            const int percent = static_cast<int>(100 * i / total);
            if (percent > 0 && (expected.empty() || expected.back() != percent))
                expected.push_back(percent);
        }
        EXPECT_EQ(run.reported, expected) << total;
        std::size_t covered = 0;
        // The pieces must tile 0..total in order, with no gap, no overlap and no empty piece.
        for (const auto &[begin, end] : run.pieces) {
            EXPECT_EQ(begin, covered) << total;
            EXPECT_LT(begin, end) << total;
            covered = end;
        }
        EXPECT_EQ(covered, total);
        EXPECT_LE(run.pieces.size(), 100u);
    }
}

TEST(InPieces, NothingToDoReports100AndNoCallbackMeansOnePiece)
{
    // With nothing to do the progress still ends with one report of 100, and without a callback
    // the whole range comes as a single piece.
    EXPECT_EQ(runInPieces(0, true).reported, std::vector<int>{100});
    const Pieces run = runInPieces(500, false);
    ASSERT_EQ(run.pieces.size(), 1u);
    EXPECT_EQ(run.pieces[0], std::make_pair(std::size_t{0}, std::size_t{500}));
}

} // namespace
} // namespace qarmel
