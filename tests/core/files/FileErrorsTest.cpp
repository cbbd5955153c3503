// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/FileErrors.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace qarmel {
namespace {

// The same errno can read differently by action: ENOENT is a folder that does not exist when
// writing and a file that does not exist when reading. EFBIG on read gives kTooLargeReason, and
// write errors name the disk or folder rather than the file.
TEST(FileErrors, SpeakTheUsersTerms)
{
    const struct {
        FileAction action;
        int error;
        std::string_view reason;
    } cases[] = {
        {FileAction::Write, ENOSPC, "the disk is full"},
        {FileAction::Write, EROFS, "the disk is read-only"},
        {FileAction::Write, EACCES, "the folder is read-only"},
        {FileAction::Write, ENOENT, "there is no such folder"},
        {FileAction::Write, ENOTDIR, "there is no such folder (a part of the path is a file)"},
        {FileAction::Read, ENOENT, "there is no such file"},
        {FileAction::Read, EISDIR, "it is a folder, not a file"},
        {FileAction::Read, EFBIG, kTooLargeReason},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fileFailureReason(c.action, c.error), c.reason) << c.error;
    // Rarer errors keep the system's own words.
    EXPECT_EQ(fileFailureReason(FileAction::Write, ETXTBSY), std::strerror(ETXTBSY));
}

} // namespace
} // namespace qarmel
