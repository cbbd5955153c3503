// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FileAccess.h"

#include "core/common/Failure.h"
#include "core/files/FileErrors.h"
#include "files/Descriptor.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// POSIX calls rather than QFile: they give the system's error number, and with it the reason the
// user reads, where Qt's file classes sometimes only know "Unknown error".
namespace qarmel {
namespace {

[[noreturn]] void fail(FileAction action, int error)
{
    throw Failure(fileFailureReason(action, error));
}

} // namespace

std::string readFileBytes(const std::filesystem::path &path)
{
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0)
        fail(FileAction::Read, errno);
    struct stat status {};
    if (::fstat(file.get(), &status) != 0)
        fail(FileAction::Read, errno);
    if (S_ISDIR(status.st_mode))
        fail(FileAction::Read, EISDIR);
    if (static_cast<unsigned long long>(status.st_size) > kReadLimit)
        throw Failure(std::string(kTooLargeReason));

    std::string bytes;
    constexpr std::size_t kChunk = 64 * 1024;
    for (;;) {
        const std::size_t size = bytes.size();
        bytes.resize(size + kChunk);
        const ssize_t got = ::read(file.get(), bytes.data() + size, kChunk);
        if (got < 0 && errno == EINTR) {
            bytes.resize(size);
            continue;
        }
        if (got < 0)
            fail(FileAction::Read, errno);
        bytes.resize(size + static_cast<std::size_t>(got));
        if (got == 0)
            return bytes;
        if (bytes.size() > kReadLimit)
            throw Failure(std::string(kTooLargeReason));
    }
}

} // namespace qarmel
