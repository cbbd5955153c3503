// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/common/Failure.h"
#include "core/files/FileErrors.h"
#include "files/FileAccess.h"
#include "files/SaveSteps.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Reads the whole file as raw bytes; a file that cannot be opened yields an empty string rather
// than an error.
std::string readAll(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeAll(const fs::path &path, std::string_view bytes)
{
    // The temporary stream is flushed and closed at the end of the statement, so the bytes are on
    // disk before the next line runs.
    std::ofstream(path, std::ios::binary) << bytes;
}

// Collects bare file names, not paths, so tests can compare the folder against an exact set and
// prove that no temporary file was left beside the target.
std::set<std::string> namesIn(const fs::path &folder)
{
    std::set<std::string> names;
    for (const auto &entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// A folder of the test's own, removed after it.
class FileReplacement : public testing::Test {
protected:
    // Each test gets a fresh folder, so leftovers from one test never meet the next.
    void SetUp() override
    {
        // mkdtemp fills in the six X characters in place, so after the call pattern holds the path
        // of the folder it created.
        char pattern[] = "/tmp/qarmel-replace-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override
    {
        // Clears the hooks, so an unnamedTemporary setting that one test made in this process does
        // not carry into the next test.
        qarmel::saveTestHooks() = {};
        // Gives the owner every permission on each entry first, so an entry that a test left
        // without owner permissions cannot stop remove_all.
        for (const auto &entry : fs::directory_iterator(folder))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(folder);
    }

    fs::path folder;
};

// The write end of the pipe a stopped writer reports on.
int stopReport = -1;
// The step the child's hook waits for; killSaveAt sets it only in the forked child, so the
// parent's copy stays untouched.
qarmel::SaveStep stopAt = qarmel::SaveStep::Created;

// Runs a save in a child process stopped at `step`, then kills it with SIGKILL.
void killSaveAt(qarmel::SaveStep step, bool unnamed, const fs::path &target, std::string_view bytes)
{
    int report[2];
    // The pipe is made before fork so that parent and child share both ends.
    ASSERT_EQ(::pipe(report), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Kept in globals because the hook lambda below captures nothing and reads them when the
        // save reaches each step.
        stopReport = report[1];
        stopAt = step;
        qarmel::saveTestHooks().unnamedTemporary = unnamed;
        // The hook returns at once for every step before stopAt; at stopAt it writes one byte to
        // the pipe and then stays there until the parent's SIGKILL, so the save is cut off right
        // after that step.
        qarmel::saveTestHooks().reached = [](qarmel::SaveStep reached) {
            if (reached != stopAt)
                return;
            (void)!::write(stopReport, "s", 1);
            // pause returns after any handled signal, so the loop keeps the writer stopped until
            // the kill arrives.
            for (;;)
                ::pause();
        };
        // An exception from the save must not run on into the forked copy of the test runner;
        // _exit then ends the child without running the parent's exit handlers or flushing its
        // copied stdio buffers.
        try {
            qarmel::replaceFileBytes(target, bytes);
        } catch (...) {
        }
        ::_exit(0);
    }
    ::close(report[1]);
    char stopped = 0;
    // read returns 1 once the hook has written; it returns 0 when the child completed the whole
    // save and exited first.
    EXPECT_EQ(::read(report[0], &stopped, 1), 1) << "the writer never reached the step";
    ::close(report[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
}

const std::string kOld = "old program\r\n";
// The new bytes are far longer than the old ones, so a partly written file would match neither.
const std::string kNew(100'000, 'n');

// A kill at any step leaves the old file or the new one whole; what it left beside them goes
// with the next save to the folder.
TEST_F(FileReplacement, AKillAtAnyStepLeavesTheOldOrTheNewFile)
{
    using qarmel::SaveStep;
    // 2 × 2 × 5 = 20 cases, each starting from an empty folder because every iteration removes
    // what it made.
    for (const bool unnamed : {true, false}) {
        for (const bool exists : {true, false}) {
            for (const SaveStep step :
                 {SaveStep::Created, SaveStep::Written, SaveStep::Flushed, SaveStep::Named, SaveStep::Replaced}) {
                SCOPED_TRACE(testing::Message() << "unnamed " << unnamed << ", target exists " << exists << ", step "
                                                << static_cast<int>(step));
                const fs::path target = folder / "PROG.9xp";
                if (exists)
                    writeAll(target, kOld);
                killSaveAt(step, unnamed, target, kNew);
                // A missing target reads as an empty string.
                const std::string after = fs::exists(target) ? readAll(target) : std::string();
                // Without an old file, the allowed outcomes are no target at all or the whole new
                // file.
                EXPECT_TRUE(after == kNew || after == (exists ? kOld : std::string()));
                if (step == SaveStep::Replaced) {
                    EXPECT_EQ(after, kNew);
                }

                // A temporary name: from the start without unnamed files, else only to replace a file.
                const bool leftover = step != SaveStep::Replaced && (!unnamed || (exists && step == SaveStep::Named));
                EXPECT_EQ(namesIn(folder).size(), (fs::exists(target) ? 1u : 0u) + (leftover ? 1u : 0u));

                // A save of any other file in the folder must remove the dead child's temporary,
                // leaving only the target, if there is one, and other.txt.
                qarmel::replaceFileBytes(folder / "other.txt", "x");
                EXPECT_EQ(namesIn(folder), (fs::exists(target) ? std::set<std::string>{"PROG.9xp", "other.txt"}
                                                               : std::set<std::string>{"other.txt"}));
                fs::remove(target);
                fs::remove(folder / "other.txt");
            }
        }
    }
}

// Only a dead writer's temporary files go: a living process may still be writing its own.
TEST_F(FileReplacement, LeftoversGoOnlyOnceTheirWriterHasEnded)
{
    // A child that exits at once and is then reaped gives a pid that names an ended process.
    const pid_t ended = ::fork();
    if (ended == 0)
        ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    const std::string deadName = ".qarmel-" + std::to_string(ended) + "-0";
    // pid 1 is the init process, which runs as long as the system does, so its temporaries count
    // as still being written.
    const std::string livingName = ".qarmel-1-0";
    const std::string ownName = ".qarmel-" + std::to_string(::getpid()) + "-3";
    // Besides the dead writer's file there are one for pid 1, one for this process, one whose pid
    // is no number, one with no counter after the last dash and an ordinary file; then a directory
    // named like a dead writer's temporary.
    for (const std::string &name : {deadName, livingName, ownName, std::string(".qarmel-x-0"),
                                    ".qarmel-" + std::to_string(ended) + "-", std::string("PROG.9xp")})
        writeAll(folder / name, "x");
    fs::create_directory(folder / (".qarmel-" + std::to_string(ended) + "-1"));

    qarmel::removeLeftoverTemporaries(folder);

    EXPECT_FALSE(fs::exists(folder / deadName));
    // Seven entries were made and only deadName went; even the directory with a dead writer's name
    // stays.
    EXPECT_EQ(namesIn(folder).size(), 6u);
}

TEST_F(FileReplacement, AWriteProtectedFileIsRefusedAndKept)
{
    const fs::path target = folder / "kept.txt";
    writeAll(target, kOld);
    // Mode 0444: nobody may write.
    fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    try {
        qarmel::replaceFileBytes(target, kNew);
        FAIL() << "replaced a write-protected file";
    } catch (const qarmel::Failure &failure) {
        // The refusal comes as a Failure whose message is exactly kWriteProtectedReason.
        EXPECT_EQ(std::string(failure.what()), qarmel::kWriteProtectedReason);
    }
    EXPECT_EQ(readAll(target), kOld);
    // The mode is still 0444 afterwards, so the refusal did not loosen it.
    EXPECT_EQ(fs::status(target).permissions(), fs::perms(0444));
    // No temporary file remains beside the kept file.
    EXPECT_EQ(namesIn(folder), std::set<std::string>{"kept.txt"});
}

// Owner, group and mode stay where this user may set them: foreign ones for the superuser, the
// user's own otherwise.
TEST_F(FileReplacement, AReplacedFileKeepsOwnerGroupAndMode)
{
    // Only the superuser may hand a file to another owner and group; other users chown to their
    // own ids, which is allowed.
    const bool superuser = ::geteuid() == 0;
    const uid_t owner = superuser ? 1234 : ::geteuid();
    const gid_t group = superuser ? 5678 : ::getegid();
    for (const mode_t mode : {0600, 0640, 0664, 0755}) {
        SCOPED_TRACE(mode);
        const fs::path target = folder / "owned.txt";
        writeAll(target, kOld);
        ASSERT_EQ(::chown(target.c_str(), owner, group), 0);
        ASSERT_EQ(::chmod(target.c_str(), mode), 0);
        qarmel::replaceFileBytes(target, kNew);
        struct stat after {};
        ASSERT_EQ(::stat(target.c_str(), &after), 0);
        EXPECT_EQ(after.st_uid, owner);
        EXPECT_EQ(after.st_gid, group);
        // Masking with 07777 drops the file-type bits of st_mode and keeps the permission, setuid,
        // setgid and sticky bits.
        EXPECT_EQ(after.st_mode & 07777, mode);
        EXPECT_EQ(readAll(target), kNew);
    }
}

// The temporary name does not grow with the target's, so the longest name the system allows saves.
TEST_F(FileReplacement, TheLongestNameSaves)
{
    // 251 + 4 = 255 characters, the usual limit for one name on Linux file systems, so no name
    // longer than the target's could be created here.
    const fs::path target = folder / (std::string(251, 'n') + ".9xp");
    for (const bool unnamed : {true, false}) {
        // Set in this process; TearDown resets it.
        qarmel::saveTestHooks().unnamedTemporary = unnamed;
        // The first save creates the file and the second replaces it, so both paths run with each
        // kind of temporary.
        qarmel::replaceFileBytes(target, kOld);
        qarmel::replaceFileBytes(target, kNew);
        EXPECT_EQ(readAll(target), kNew);
        // A single entry shows that neither save left a temporary behind.
        EXPECT_EQ(namesIn(folder).size(), 1u);
        fs::remove(target);
    }
}

} // namespace
