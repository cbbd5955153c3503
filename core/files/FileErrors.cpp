// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/FileErrors.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>

namespace qarmel {
namespace {

struct Reason {
    int error;
    std::string_view text;
};

// Saving writes a new file in the folder and then puts it in place of the old one, so the
// folder is what most errors are about.
constexpr Reason kWriteReasons[] = {
    {ENOSPC, "the disk is full"},
    {EDQUOT, "the disk is full (your share of it is used up)"},
    {EROFS, "the disk is read-only"},
    {EACCES, "the folder is read-only"},
    {EPERM, "the folder is read-only"},
    {ENOENT, "there is no such folder"},
    {ENOTDIR, "there is no such folder (a part of the path is a file)"},
    {EISDIR, "a folder has that name"},
    {ENAMETOOLONG, "the name is too long"},
    {EFBIG, "the file would be larger than the disk allows"},
    {EIO, "the disk reported an error"},
};

constexpr Reason kReadReasons[] = {
    {ENOENT, "there is no such file"},
    {ENOTDIR, "there is no such file (a part of the path is a file, not a folder)"},
    {EACCES, "you may not read it"},
    {EPERM, "you may not read it"},
    {EISDIR, "it is a folder, not a file"},
    {ENAMETOOLONG, "the name is too long"},
    {EFBIG, kTooLargeReason},
    {EOVERFLOW, kTooLargeReason},
    {EIO, "the disk reported an error"},
};

template <std::size_t N>
const Reason *find(const Reason (&reasons)[N], int error)
{
    const auto found = std::find_if(std::begin(reasons), std::end(reasons),
                                    [error](const Reason &reason) { return reason.error == error; });
    return found == std::end(reasons) ? nullptr : found;
}

} // namespace

std::string fileFailureReason(FileAction action, int error)
{
    const Reason *reason = action == FileAction::Write ? find(kWriteReasons, error) : find(kReadReasons, error);
    if (reason)
        return std::string(reason->text);
    // Anything rarer keeps the system's own words.
    return std::strerror(error);
}

} // namespace qarmel
