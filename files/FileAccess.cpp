#include "files/FileAccess.h"

#include "core/common/Failure.h"
#include "core/files/FileErrors.h"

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

// Closes the descriptor when it goes out of scope, unless it was closed by hand to see the error.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int get() const { return m_fd; }
    int close()
    {
        const int result = ::close(m_fd);
        m_fd = -1;
        return result;
    }

private:
    int m_fd;
};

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

struct Sibling {
    std::filesystem::path path;
    int fd;
};

// A new file beside `path`, created only by this call.
Sibling createSibling(const std::filesystem::path &path)
{
    for (int attempt = 0;; ++attempt) {
        std::filesystem::path sibling = path;
        sibling += ".qarmel-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        const int fd = ::open(sibling.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            return {sibling, fd};
        const int error = errno;
        if (error == EEXIST)
            continue;
        // A folder that exists yet says "no such file" (/proc) takes no new files.
        std::error_code ignored;
        const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
        const bool folderExists = error == ENOENT && std::filesystem::is_directory(folder, ignored);
        fail(FileAction::Write, folderExists ? EACCES : error);
    }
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
    const Sibling sibling = createSibling(destination);
    Descriptor file(sibling.fd);
    try {
        if (exists)
            ::fchmod(file.get(), status.st_mode & 07777);
        writeAll(file.get(), bytes);
        if (::fsync(file.get()) != 0 && errno != EINVAL)
            fail(FileAction::Write, errno);
        if (file.close() != 0 || ::rename(sibling.path.c_str(), destination.c_str()) != 0)
            fail(FileAction::Write, errno);
    } catch (...) {
        ::unlink(sibling.path.c_str());
        throw;
    }
}

} // namespace qarmel
