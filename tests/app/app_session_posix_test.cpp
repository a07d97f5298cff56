#include "app/app_session.h"
#include "history/history_store.h"
#include "history/progress_loader.h"
#include "tests/app/app_session_fixture.h"
#include "tests/support/obeying_permissions.h"
#include "tests/support/temp_folder.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Start-up's cases that need POSIX: permission bits obeyed in a child, and writers that ended or
// were killed in a process of their own.
namespace tabulon {
namespace {

namespace fs = std::filesystem;
using test::AppSessionTest;
using test::kFirstStartBytes;

// Another account's file in a shared program folder: this run keeps its settings apart.
TEST_F(AppSessionTest, ASettingsFileWeMayNotReadIsLeftAloneAndThePerUserFolderUsed) {
    const std::string theirs = "\xEF\xBB\xBF[Stats]\r\nCorrect=41\r\n\r\n";
    const auto file = programFolder.write("settings.ini", theirs);
    fs::permissions(file, fs::perms::none);

    const std::string dataFolder = test::inChildObeyingPermissions([this] {
        const std::string folder = started().DataFolder();
        return messages.errors.empty() ? folder : "reported: " + messages.errors[0];
    });

    EXPECT_EQ(dataFolder, appData.withSeparator() + "BRELLAX/Tabulon/");
    EXPECT_EQ(appData.read("BRELLAX/Tabulon/settings.ini"), kFirstStartBytes);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(programFolder.path())) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"settings.ini"});
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::none);
    fs::permissions(file, fs::perms::owner_read);
    EXPECT_EQ(programFolder.read("settings.ini"), theirs);
}

TEST_F(AppSessionTest, TheTemporaryOfAWriterThatEndedIsRemovedAtStart) {
    const pid_t writer = ::fork();
    if (writer == 0) {
        ::_exit(0);
    }
    ASSERT_EQ(::waitpid(writer, nullptr, 0), writer);
    const std::string left = "settings.ini.tmp" + std::to_string(writer) + "-0";
    programFolder.write(left, "half a file");

    started();

    EXPECT_FALSE(fs::exists(programFolder.path() / left));
    EXPECT_EQ(programFolder.read("settings.ini"), kFirstStartBytes);
}

// What an earlier version left beside per-user settings: a history whose writer was killed
// with its last click still in the write-ahead log, as a run ended by a power cut leaves it.
fs::path historyOfAKilledRun(const fs::path& folder) {
    fs::create_directories(folder);
    const fs::path path = folder / "history.sqlite";
    const pid_t writer = ::fork();
    if (writer == 0) {
        history::HistoryWriter history(path.string(), std::chrono::seconds(5));
        history.store({{{1'700'000'000'000, 19'675},
                        {Operation::Multiplication, Level::Easy, 6, 7, "42", "42", 1500, true}}});
        ::_exit(0);
    }
    int status = 0;
    EXPECT_EQ(::waitpid(writer, &status, 0), writer);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(fs::exists(path.string() + "-wal")) << "the click must lie in the log alone";
    return path;
}

int clicksIn(const fs::path& history) {
    const history::ProgressReport report =
        history::loadProgressReport(history.string(), history::ProgressBasis{});
    EXPECT_EQ(report.error.english(), "");
    return report.days.empty() ? 0 : report.days[0].clicks;
}

TEST_F(AppSessionTest, AnEarlierHistoryBesidePerUserSettingsMovesToTheDataFolderWithItsLog) {
    programFolder.write("chk.tmp", "");
    const fs::path earlier = historyOfAKilledRun(appData.path() / "BRELLAX" / "Tabulon");

    const fs::path moved = dataHome.path() / "BRELLAX" / "Tabulon" / "history.sqlite";
    EXPECT_EQ(started().historyPath(), moved.string());
    EXPECT_TRUE(messages.errors.empty());
    for (const char* suffix : {"", "-wal", "-shm"}) {
        EXPECT_FALSE(fs::exists(earlier.string() + suffix)) << suffix;
    }
    EXPECT_EQ(clicksIn(moved), 1) << "the logged click moved with its database";
    EXPECT_EQ(fs::status(moved.parent_path()).permissions(), fs::perms::owner_all);

    // Once moved, a later start finds it in place and an older copy's new file is left be.
    session.reset();
    appData.write("BRELLAX/Tabulon/history.sqlite", "an older version's since");
    EXPECT_EQ(started().historyPath(), moved.string());
    EXPECT_EQ(appData.read("BRELLAX/Tabulon/history.sqlite"), "an older version's since");
    EXPECT_EQ(clicksIn(moved), 1);
}

TEST_F(AppSessionTest, AHistoryThatCannotMoveIsUsedWhereItIsAndTheLearnerTold) {
    programFolder.write("chk.tmp", "");
    const fs::path earlier = historyOfAKilledRun(appData.path() / "BRELLAX" / "Tabulon");
    // No folder can be made where the history would go.
    dataHome.write("BRELLAX", "a file in the folder's place");

    EXPECT_EQ(started().historyPath(), earlier.string());
    ASSERT_EQ(messages.errors.size(), 1u);
    EXPECT_NE(messages.errors[0].find("nothing is lost"), std::string::npos) << messages.errors[0];
    EXPECT_NE(messages.errors[0].find(earlier.string()), std::string::npos) << messages.errors[0];
    EXPECT_EQ(clicksIn(earlier), 1);
    EXPECT_EQ(dataHome.read("BRELLAX"), "a file in the folder's place");
}

} // namespace
} // namespace tabulon
