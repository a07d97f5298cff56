/*
 * Checks which data folder a start chooses and what opening its settings file does when
 * permissions, odd file types or a killed writer get in the way. Temporary folders take the place
 * of the program's folder and the per-user one. Steps that depend on permission bits run in a
 * child process that returns a string, either a result or the error, and the parent then looks at
 * what is left on disk. Opening a file can move it aside or remove leftovers, so the tests compare
 * names and bytes as well as results.
 */
#include "settings/data_folder.h"
#include "settings/ini_file.h"
#include "settings/settings_keys.h"
#include "tests/settings/data_folder_files.h"
#include "tests/support/obeying_permissions.h"
#include "tests/support/temp_folder.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// The data folder's cases that need POSIX: permission bits, FIFOs, links to devices, and
// writers killed by a size limit.
namespace tabulon::data_folder_test {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;

// The bytes of a file made unreadable to its owner, left as they were found.
std::string readRefused(const fs::path& file) {
    // `fs::permissions` replaces all the bits, so the file's mode is lost here and set to none
    // afterwards. Check the mode before calling this, not after.
    fs::permissions(file, fs::perms::owner_read);
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    fs::permissions(file, fs::perms::none);
    return bytes;
}

TEST(DataFolder, EveryMissingPerUserFolderIsMadePrivate) {
    TempFolder program;
    // With this file in the program's folder, the choice falls on the per-user folder.
    program.write("chk.tmp", "");
    TempFolder home;
    // Neither "missing" nor "config" exists, so with the two names added below them four folders
    // have to be made.
    const fs::path appData = home.path() / "missing" / "config";

    const std::string dataFolder = chooseDataFolder(
        program.path().string(), [&] { return appData.string(); }, "BRELLAX", "Tabulon");

    EXPECT_EQ(dataFolder, appData.string() + "/BRELLAX/Tabulon/");
    for (const auto& made :
         {home.path() / "missing", appData, appData / "BRELLAX", appData / "BRELLAX" / "Tabulon"}) {
        SCOPED_TRACE(made.string());
        // Exactly 0700 is expected of each of the four, not just the last; parents made with the
        // default mode would fail here.
        EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all);
    }
}

// Things in place of the file that can't be read whole, each of which once hung the start or
// filled the memory; each is moved aside as it is, and the run starts empty.
TEST(DataFolder, OnlyARegularFileOfASaneSizeIsRead) {
    // `make` puts the thing at the given path, and `kind` is the type its backup must still have,
    // which shows that it was renamed and not copied or followed.
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        fs::file_type kind;
    };
    const Case cases[] = {
        {"a FIFO", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); },
         fs::file_type::fifo},
        {"a link to /dev/zero", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); },
         fs::file_type::symlink},
        {"a sparse file of 8 GiB",
         [](const fs::path& at) {
             std::ofstream{at};
             // 8 << 30 is 2^33 bytes, too much for a 32-bit int, hence the wider type. The file is
             // only extended, never filled, so it need not take up that space on disk.
             fs::resize_file(at, std::uintmax_t{8} << 30);
         },
         fs::file_type::regular},
        {"one byte past the largest settings file",
         [](const fs::path& at) {
             // The text before the value is 7 bytes long, so a value of the maximum less 6 makes
             // the file exactly one byte too large.
             std::ofstream{at} << "[A]\r\nk=" << std::string(kMaxSettingsFileSize - 6, 'v');
         },
         fs::file_type::regular},
        {"a folder", [](const fs::path& at) { fs::create_directory(at); },
         fs::file_type::directory},
    };
    for (const auto& [what, make, kind] : cases) {
        SCOPED_TRACE(what);
        TempFolder folder;
        make(folder.path() / "settings.ini");

        const auto settings = openSettingsFile(folder.withSeparator());

        // Empty settings serialize to the byte-order mark alone.
        EXPECT_EQ(settings->serialize(), kBom);
        // `symlink_status` looks at the link itself; following it would report on /dev/zero
        // instead.
        EXPECT_FALSE(fs::exists(fs::symlink_status(folder.path() / "settings.ini")));
        const auto backups = backupsIn(folder);
        ASSERT_EQ(backups.size(), 1u);
        EXPECT_EQ(fs::symlink_status(folder.path() / backups.front()).type(), kind);
    }
}

TEST(DataFolder, FailedRecoveryIsReportedAndTheFileKept) {
    TempFolder folder;
    const std::string invalid = test::readTestData("settings/invalid_utf8/settings.ini");
    folder.write("settings.ini", invalid);
    // Renaming needs write permission on the folder, not on the file. So the file can still be
    // read and found invalid, but not moved aside.
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);

    // Permission bits don't hold root back, so the step runs in a child for which they count.
    const std::string reported = test::inChildObeyingPermissions([&] {
        openSettingsFile(folder.withSeparator());
        return std::string("opened");
    });

    // The report must give both causes: why the file had to be moved aside and why that failed.
    EXPECT_THAT(reported, HasSubstr("not valid UTF-8"));
    EXPECT_THAT(reported,
                HasSubstr("Cannot rename it to \"" + folder.withSeparator() + "settings.ini.bak-"));
    EXPECT_THAT(reported, HasSubstr("Permission denied"));
    EXPECT_EQ(folder.read("settings.ini"), invalid);
}

// Another account's settings in a shared program folder, written under umask 077.
TEST(DataFolder, ASettingsFileWeMayNotReadSendsTheRunToThePerUserFolderUntouched) {
    TempFolder program;
    TempFolder appData;
    const std::string theirs = kBom + "[Stats]\r\nCorrect=41\r\nWrong=7\r\n\r\n";
    const auto file = program.write("settings.ini", theirs);
    fs::permissions(file, fs::perms::none);

    // Twice, as two starts: the second must find everything as the first left it.
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        const std::string reported = test::inChildObeyingPermissions([&] {
            const std::string dataFolder = chooseDataFolder(
                program.path().string(), [&] { return appData.path().string(); }, "BRELLAX",
                "Tabulon");
            // Writes the "Play Sounds" line expected below. The second start finds it there and
            // must leave the file the same.
            settle(dataFolder);
            return dataFolder;
        });

        EXPECT_EQ(reported, appData.withSeparator() + "BRELLAX/Tabulon/");
        EXPECT_EQ(appData.read("BRELLAX/Tabulon/settings.ini"),
                  kBom + "[Interface]\r\nPlay Sounds=Yes\r\n\r\n");
        // No backup, temporary or other file may be left beside settings that belong to someone
        // else.
        EXPECT_EQ(namesIn(program.path()), std::set<std::string>{"settings.ini"});
        // Has to come before `readRefused`, which sets the mode to none itself and would hide a
        // change.
        EXPECT_EQ(fs::status(file).permissions(), fs::perms::none);
        EXPECT_EQ(readRefused(file), theirs);
    }
}

TEST(DataFolder, ASettingsFileWeMayNotReadInThePerUserFolderIsReportedUntouched) {
    TempFolder program;
    program.write("chk.tmp", "");
    TempFolder appData;
    const std::string theirs = kBom + "[Stats]\r\nCorrect=41\r\n\r\n";
    const auto file = appData.write("BRELLAX/Tabulon/settings.ini", theirs);
    fs::permissions(file, fs::perms::none);

    const std::string reported = test::inChildObeyingPermissions([&] {
        openSettingsFile(chooseDataFolder(
            program.path().string(), [&] { return appData.path().string(); }, "BRELLAX",
            "Tabulon"));
        return std::string("opened");
    });

    // Here the unreadable file is in the per-user folder itself, so the start ends in an error and
    // doesn't go on with empty settings. Had the file opened, "opened" would have come back.
    EXPECT_EQ(reported, "threw: Cannot read file \"" + file.string() + "\". Permission denied");
    EXPECT_EQ(namesIn(file.parent_path()), std::set<std::string>{"settings.ini"});
    EXPECT_EQ(readRefused(file), theirs);
}

// A writer killed by the size limit dies inside its first write: after making its temporary
// file and before renaming it, as a power cut or a kill at the wrong moment leaves it.
TEST(DataFolder, TheNextStartRemovesTheTemporaryOfAKilledWriter) {
    TempFolder folder;
    const std::string before = kBom + "[Stats]\r\nCorrect=41\r\n\r\n";
    folder.write("settings.ini", before);
    IniFile settings((folder.path() / "settings.ini").string());
    // Changes only the settings in memory; the file keeps 41 until `UpdateFile`.
    settings.WriteString(keys::kStats, keys::kCorrectCount, "42");

    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        // A file size limit of 0 still lets a file be created, but the first byte written raises
        // SIGXFSZ, which ends the process. The core limit of 0 keeps a core dump from turning up
        // among the files counted below.
        const rlimit none{0, 0};
        ::setrlimit(RLIMIT_CORE, &none);
        ::setrlimit(RLIMIT_FSIZE, &none);
        // Not expected to return. If it does, `_exit` ends the child without running the parent's
        // test code or destructors, and the parent sees an exit where it wants a signal.
        settings.UpdateFile();
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "status " << status;
    const auto names = namesIn(folder.path());
    ASSERT_EQ(names.size(), 2u);
    EXPECT_TRUE(names.contains("settings.ini"));
    // The set is sorted and "settings.ini" is a prefix of the temporary's name, so the temporary
    // comes last. Its name carries the writer's process id.
    EXPECT_THAT(*names.rbegin(),
                MatchesRegex("settings\\.ini\\.tmp" + std::to_string(writer) + "-[0-9]+"));

    const auto reopened = openSettingsFile(folder.withSeparator());

    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"settings.ini"});
    // 41 and not 42: the unfinished temporary is thrown away, never taken for the settings.
    EXPECT_EQ(reopened->ReadString(keys::kStats, keys::kCorrectCount, ""), "41");
}
} // namespace
} // namespace tabulon::data_folder_test
