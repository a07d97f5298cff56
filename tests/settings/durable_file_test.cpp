/*
 * Checks on a POSIX system that a file is replaced as a whole, with its permissions and any
 * symbolic link to it kept, and that temporaries are removed only when their writer has ended.
 * Each test works in a temporary folder and looks at the names, bytes or mode left there. The
 * clean-up test needs real process ids: that of a child already reaped and its own.
 */
#include "settings/durable_file.h"
#include "tests/support/temp_folder.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tabulon {
namespace {

using test::TempFolder;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

std::string pathIn(const TempFolder& folder, const std::string& name) {
    return (folder.path() / name).string();
}

std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

// The mask strips the file type from st_mode and keeps the permission, set-id and sticky bits.
// When stat fails, the test is marked as failed and the result is 0.
mode_t modeOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

TEST(DurableFile, ReplacesTheWholeFileAndLeavesNothingElseBehind) {
    TempFolder folder;
    folder.write("settings.ini", "old and longer");
    replaceFileDurably(pathIn(folder, "settings.ini"), "new");
    EXPECT_EQ(folder.read("settings.ini"), "new");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"settings.ini"});
}

TEST(DurableFile, FailedWriteLeavesNoTemporaryFileBehind) {
    TempFolder folder;
    // A folder that is not empty can't be replaced by the finished file.
    folder.write("settings.ini/keep", "x");

    EXPECT_THROW(replaceFileDurably(pathIn(folder, "settings.ini"), "new"), std::runtime_error);
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"settings.ini"});
    EXPECT_EQ(folder.read("settings.ini/keep"), "x");
}

TEST(DurableFile, MissingFolderIsAWriteError) {
    TempFolder folder;
    const std::string path = pathIn(folder, "gone/settings.ini");
    // The whole message is compared, with the quoted path and the system's text for the missing
    // folder.
    EXPECT_THAT([&] { replaceFileDurably(path, "new"); },
                ThrowsMessage<std::runtime_error>(
                    StrEq("Cannot create file \"" + path + "\". No such file or directory")));
}

TEST(DurableFile, ReplacingKeepsTheFilesPermissions) {
    TempFolder folder;
    folder.write("settings.ini", "old");
    ::chmod(pathIn(folder, "settings.ini").c_str(), 0640);
    replaceFileDurably(pathIn(folder, "settings.ini"), "new");
    // A new file would get 0644 under a umask of 022, so 0640 can only come from the file that was
    // replaced.
    EXPECT_EQ(modeOf(pathIn(folder, "settings.ini")), 0640u);
}

TEST(DurableFile, ANewFileGetsTheUsualModeOfANewFile) {
    for (const mode_t mask : {mode_t{022}, mode_t{002}, mode_t{077}}) {
        SCOPED_TRACE(mask);
        TempFolder folder;
        // The umask belongs to the whole process, so it is put back before anything else makes a
        // file. The expected modes are 0644 for 022, 0664 for 002 and 0600 for 077.
        const mode_t previous = ::umask(mask);
        replaceFileDurably(pathIn(folder, "settings.ini"), "new");
        ::umask(previous);
        EXPECT_EQ(modeOf(pathIn(folder, "settings.ini")), 0666u & ~mask);
    }
}

TEST(DurableFile, ASymbolicLinkIsWrittenThroughAndStaysALink) {
    TempFolder folder;
    folder.write("dotfiles/settings.ini", "old");
    // The link's target is relative to the folder that holds the link, not to the working
    // directory, so the writer has to resolve it from there.
    std::filesystem::create_symlink("dotfiles/settings.ini", folder.path() / "settings.ini");
    replaceFileDurably(pathIn(folder, "settings.ini"), "new");

    EXPECT_TRUE(std::filesystem::is_symlink(folder.path() / "settings.ini"));
    EXPECT_EQ(folder.read("dotfiles/settings.ini"), "new");
    // No temporary may stay in the target's folder either.
    EXPECT_EQ(namesIn(folder.path() / "dotfiles"), std::vector<std::string>{"settings.ini"});
}

// A process that has ended, reaped, so that its id names no process.
pid_t endedProcess() {
    // The child leaves through _exit, so it neither runs the test program's exit handlers nor
    // flushes its copies of the output buffers.
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST(DurableFile, OnlyTemporariesNamedAsItsOwnWhoseWriterEndedAreRemoved) {
    TempFolder folder;
    const std::string ended = std::to_string(endedProcess());
    const std::string running = std::to_string(::getpid());
    // A name counts only as the file's name, ".tmp", a process id, a hyphen and a number, with no
    // sign, no leading zero and nothing after it. Id 0 is kept as no writer's, and
    // 99999999999999999999 is kept because it doesn't fit even 64 bits.
    const std::pair<std::string, bool> cases[] = {
        {"settings.ini.tmp" + ended + "-0", true},
        {"settings.ini.tmp" + ended + "-17", true},
        {"settings.ini.tmp" + running + "-3", false},
        // Another account's process, which can't be signalled, runs all the same.
        {"settings.ini.tmp1-0", false},
        {"settings.ini.tmp" + ended, false},
        {"settings.ini.tmp" + ended + "-", false},
        {"settings.ini.tmp" + ended + "-01", false},
        {"settings.ini.tmp0" + ended + "-1", false},
        {"settings.ini.tmp" + ended + "-1.bak", false},
        {"settings.ini.tmp+" + ended + "-1", false},
        {"settings.ini.tmp-" + ended + "-1", false},
        {"settings.ini.tmp0-1", false},
        {"settings.ini.tmp99999999999999999999-1", false},
        {"settings.ini.tmp", false},
        {"other.ini.tmp" + ended + "-1", false},
        {"settings.ini.bak-20240131-235959", false},
    };
    for (const auto& [name, _] : cases) {
        folder.write(name, "x");
    }

    // One call sees all the files at once, so a name it should skip can't hide one it should
    // remove.
    removeStaleTemporaries(pathIn(folder, "settings.ini"));

    for (const auto& [name, removed] : cases) {
        EXPECT_EQ(std::filesystem::exists(folder.path() / name), !removed) << name;
    }
}

} // namespace
} // namespace tabulon
