// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/RecentFiles.h"

#include <gtest/gtest.h>

namespace {

using Entries = std::vector<std::string>;

// An entry is kept only if it is absolute, non-empty, at most kLongestPath long and free of line
// breaks and DEL. Only the first of repeated entries is kept, in the original order. UTF-8 bytes
// in a name do not count as bad characters.
TEST(RecentFiles, OnlyPathsAreKept)
{
    const struct {
        const char *what;
        Entries entries;
        Entries kept;
    } cases[] = {
        {"absolute paths", {"/a/p.9xp", "/b/q.txt"}, {"/a/p.9xp", "/b/q.txt"}},
        {"a relative path", {"p.9xp", "/a/p.9xp"}, {"/a/p.9xp"}},
        {"empty", {"", "/a/p.9xp"}, {"/a/p.9xp"}},
        {"a line break", {"/a/p\n.9xp", "/a/\rp", "/a/\x7f"}, {}},
        {"a repeat", {"/a/p.9xp", "/b/q.txt", "/a/p.9xp"}, {"/a/p.9xp", "/b/q.txt"}},
        {"the longest path",
         {"/" + std::string(qarmel::kLongestPath - 1, 'x')},
         {"/" + std::string(qarmel::kLongestPath - 1, 'x')}},
        {"too long", {"/" + std::string(qarmel::kLongestPath, 'x'), "/a"}, {"/a"}},
        {"not text but UTF-8 names", {"/a/\xc3\xa9t\xc3\xa9.9xp"}, {"/a/\xc3\xa9t\xc3\xa9.9xp"}},
    };
    // Each case names itself in the failure output, so the broken rule is visible.
    for (const auto &c : cases)
        EXPECT_EQ(qarmel::trustedRecentFiles(c.entries), c.kept) << c.what;
}

// Every third entry, starting with entry 0, is relative and dropped. The entries kept are /p/1,
// /p/2, /p/4, /p/5, /p/7, /p/8, /p/10, /p/11 and so on; the list is cut to kRecentFileCount, and
// its last entry must be /p/11.
TEST(RecentFiles, TenThousandEntriesAreCutToTheListsLength)
{
    Entries entries;
    for (int i = 0; i < 10'000; ++i)
        entries.push_back(i % 3 == 0 ? "relative" + std::to_string(i) : "/p/" + std::to_string(i));
    const Entries kept = qarmel::trustedRecentFiles(entries);
    ASSERT_EQ(kept.size(), qarmel::kRecentFileCount);
    EXPECT_EQ(kept.front(), "/p/1");
    EXPECT_EQ(kept.back(), "/p/11");
}

} // namespace
