// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/common/Failure.h"
#include "core/files/FileErrors.h"
#include "files/Descriptor.h"
#include "files/FileAccess.h"
#include "files/SaveSteps.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

// A save never leaves a part of a file under the target's name, nor a file that stays beside it.
// The bytes go to an unnamed file in the target's folder (O_TMPFILE), flushed, then linked under
// a short temporary name and renamed over the target, and the folder is flushed. Where the file
// system has no unnamed files the temporary name is there from the start. Either way the name
// says which process wrote it, so that a later save to the folder (or the next start) removes
// what a killed writer left.
namespace qarmel {
namespace {

constexpr std::string_view kTemporaryPrefix = ".qarmel-";

[[noreturn]] void fail(FileAction action, int error)
{
    throw Failure(fileFailureReason(action, error));
}

void reach(SaveStep step)
{
    if (saveTestHooks().reached)
        saveTestHooks().reached(step);
}

// Short whatever the target's name, so that every name the file system allows can be saved.
std::string temporaryName(int attempt)
{
    return std::string(kTemporaryPrefix) + std::to_string(::getpid()) + "-" + std::to_string(attempt);
}

// The process that wrote a temporary file of ours, from its name ".qarmel-PID-N".
std::optional<pid_t> writerOf(std::string_view name)
{
    if (!name.starts_with(kTemporaryPrefix))
        return std::nullopt;
    name.remove_prefix(kTemporaryPrefix.size());
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
    if (error != std::errc() || pid <= 0 || end == name.data() + name.size() || *end != '-')
        return std::nullopt;
    std::string_view attempt(end + 1, static_cast<std::size_t>(name.data() + name.size() - end - 1));
    const bool digits = !attempt.empty() && attempt.find_first_not_of("0123456789") == std::string_view::npos;
    return digits ? std::optional<pid_t>(pid) : std::nullopt;
}

bool hasEnded(pid_t pid)
{
    return pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH;
}

void writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            fail(FileAction::Write, written < 0 ? errno : ENOSPC);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void writeInPlace(const std::filesystem::path &path, std::string_view bytes)
{
    Descriptor file(::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
    if (file.get() < 0)
        fail(FileAction::Write, errno);
    writeAll(file.get(), bytes);
    if (file.close() != 0)
        fail(FileAction::Write, errno);
}

// Nobody may write it (no write bit at all, which even the superuser is held to here), or this
// user may not.
bool isWriteProtected(const std::filesystem::path &path, const struct stat &status)
{
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return true;
    return ::access(path.c_str(), W_OK) != 0 && errno == EACCES;
}

// The replaced file's owner, group and mode, as far as this user may set them.
void keepOwnership(int fd, const struct stat &old)
{
    if (::fchown(fd, old.st_uid, old.st_gid) != 0)
        (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    (void)::fchmod(fd, old.st_mode & 07777);
}

int openFolder(const std::filesystem::path &folder)
{
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        fail(FileAction::Write, errno);
    return dir;
}

// The new file, with the name it has so far (none while it is unnamed).
struct NewFile {
    int fd = -1;
    std::string name;
};

NewFile createUnnamed(int dir)
{
    if (!saveTestHooks().unnamedTemporary)
        return {};
    return {::openat(dir, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666), {}};
}

NewFile createNamed(int dir, const std::filesystem::path &folder)
{
    for (int attempt = 0;; ++attempt) {
        std::string name = temporaryName(attempt);
        const int fd = ::openat(dir, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            return {fd, std::move(name)};
        const int error = errno;
        if (error == EEXIST)
            continue;
        // A folder that exists yet says "no such file" (/proc) takes no new files.
        std::error_code ignored;
        fail(FileAction::Write, error == ENOENT && std::filesystem::is_directory(folder, ignored) ? EACCES : error);
    }
}

int linkUnnamed(int fd, int dir, const char *name)
{
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    const int linked = ::linkat(AT_FDCWD, self.c_str(), dir, name, AT_SYMLINK_FOLLOW);
    // Without /proc the file is linked by its descriptor, which only a privileged user may do.
    if (linked != 0 && errno == ENOENT)
        return ::linkat(fd, "", dir, name, AT_EMPTY_PATH);
    return linked;
}

// Gives an unnamed file its temporary name; a new target takes the file's own name straight away.
void giveName(NewFile &file, int dir, const std::string &target, bool targetExists)
{
    if (!targetExists && linkUnnamed(file.fd, dir, target.c_str()) == 0) {
        file.name = target;
        return;
    }
    for (int attempt = 0;; ++attempt) {
        std::string name = temporaryName(attempt);
        if (linkUnnamed(file.fd, dir, name.c_str()) == 0) {
            file.name = std::move(name);
            return;
        }
        if (errno != EEXIST)
            fail(FileAction::Write, errno);
    }
}

} // namespace

SaveTestHooks &saveTestHooks()
{
    static SaveTestHooks hooks;
    return hooks;
}

void removeLeftoverTemporaries(const std::filesystem::path &folder)
{
    DIR *entries = ::opendir(folder.c_str());
    if (!entries)
        return;
    const int dir = ::dirfd(entries);
    while (const dirent *entry = ::readdir(entries)) {
        const std::optional<pid_t> writer = writerOf(entry->d_name);
        struct stat status {};
        if (writer && hasEnded(*writer) && ::fstatat(dir, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISREG(status.st_mode))
            ::unlinkat(dir, entry->d_name, 0);
    }
    ::closedir(entries);
}

void replaceFileBytes(const std::filesystem::path &path, std::string_view bytes)
{
    struct stat status {};
    const bool exists = ::stat(path.c_str(), &status) == 0;
    if (exists && S_ISDIR(status.st_mode))
        fail(FileAction::Write, EISDIR);
    if (exists && !S_ISREG(status.st_mode))
        return writeInPlace(path, bytes);

    // A link stays a link: its target takes the new contents.
    std::error_code ignored;
    const std::filesystem::path target = exists ? std::filesystem::canonical(path, ignored) : path;
    const std::filesystem::path &destination = target.empty() ? path : target;
    if (exists && isWriteProtected(destination, status))
        throw Failure(std::string(kWriteProtectedReason));
    const std::string targetName = destination.filename().string();
    const std::filesystem::path folder = destination.has_parent_path() ? destination.parent_path() : ".";
    Descriptor dir(openFolder(folder));
    removeLeftoverTemporaries(folder);

    NewFile file = createUnnamed(dir.get());
    const bool unnamed = file.fd >= 0;
    if (!unnamed)
        file = createNamed(dir.get(), folder);
    Descriptor written(file.fd);
    try {
        reach(SaveStep::Created);
        if (exists)
            keepOwnership(written.get(), status);
        writeAll(written.get(), bytes);
        reach(SaveStep::Written);
        if (::fsync(written.get()) != 0 && errno != EINVAL)
            fail(FileAction::Write, errno);
        reach(SaveStep::Flushed);
        if (unnamed)
            giveName(file, dir.get(), targetName, exists);
        reach(SaveStep::Named);
        if (written.close() != 0)
            fail(FileAction::Write, errno);
        if (file.name != targetName && ::renameat(dir.get(), file.name.c_str(), dir.get(), targetName.c_str()) != 0)
            fail(FileAction::Write, errno);
    } catch (...) {
        if (!file.name.empty() && file.name != targetName)
            ::unlinkat(dir.get(), file.name.c_str(), 0);
        throw;
    }
    reach(SaveStep::Replaced);
    // The rename is on disk only once the folder is.
    if (::fsync(dir.get()) != 0 && errno != EINVAL)
        fail(FileAction::Write, errno);
}

} // namespace qarmel
