#include "app/app_session.h"
#include "history/progress_loader.h"
#include "practice/practice_session.h"
#include "settings/ini_file.h"
#include "tests/support/fakes.h"
#include "tests/support/obeying_permissions.h"
#include "tests/support/scripted_pickers.h"
#include "tests/support/statistics_view.h"
#include "tests/support/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace tabulon {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

const std::string kFirstStartBytes = "\xEF\xBB\xBF[Interface]\r\nPlay Sounds=Yes\r\n\r\n";

// Start-up as main() runs it, over temporary folders and this test program's own version block.
class AppSessionTest : public ::testing::Test {
protected:
    AppSession& started(const std::string& executable = "/proc/self/exe") {
        session.emplace(PlatformServices{
            messages, shell, sound, random, [] {}, executable, programFolder.path().string(),
            [this] { return appData.path().string(); }, "www.brellax.example", nullptr, beeper,
            cursor, pickers, tasks});
        session->start();
        return *session;
    }

    TempFolder programFolder;
    TempFolder appData;
    test::CountingBeeper beeper;
    test::CountingCursor cursor;
    test::HeldTasks tasks;
    test::ScriptedPickers pickers;
    test::RecordingMessages messages;
    test::RecordingShell shell;
    test::RecordingSoundPlayer sound;
    test::SeededRandom random{3};
    std::optional<AppSession> session;
};

TEST_F(AppSessionTest, FirstStartWritesTheSettingsFileBesideTheProgram) {
    const AppSession& app = started();
    EXPECT_EQ(app.identity().AppCaption, "BRELLAX - Tabulon");
    EXPECT_EQ(app.identity().AppVersionText, "3.3");
    EXPECT_EQ(app.DataFolder(), programFolder.withSeparator());
    EXPECT_EQ(programFolder.read("settings.ini"), kFirstStartBytes);
    EXPECT_FALSE(fs::exists(programFolder.path() / "chk.tmp"));
    EXPECT_TRUE(messages.errors.empty());
    EXPECT_EQ(app.helpAddress(), "http://www.brellax.example/help/tabulon/");
}

TEST_F(AppSessionTest, AnExistingChkTmpSendsTheSettingsToThePerUserFolder) {
    programFolder.write("chk.tmp", "");
    EXPECT_EQ(started().DataFolder(), appData.withSeparator() + "BRELLAX/Tabulon/");
    EXPECT_EQ(appData.read("BRELLAX/Tabulon/settings.ini"), kFirstStartBytes);
    EXPECT_FALSE(fs::exists(programFolder.path() / "settings.ini"));
}

TEST_F(AppSessionTest, StartFailsWithTheSystemErrorWhenTheVersionDataIsMissing) {
    const auto notAProgram = programFolder.write("plain.txt", "no version here");
    EXPECT_THROW(started(notAProgram.string()), std::system_error);
}

TEST_F(AppSessionTest, ABrokenSettingsFileIsKeptAsideAndAFreshOneWritten) {
    const std::string invalid = test::readTestData("settings/invalid_utf8/settings.ini");
    programFolder.write("settings.ini", invalid);
    started();
    EXPECT_EQ(programFolder.read("settings.ini"), kFirstStartBytes);
    std::vector<std::string> backups;
    for (const auto& entry : fs::directory_iterator(programFolder.path())) {
        if (const auto name = entry.path().filename().string(); name != "settings.ini") {
            backups.push_back(name);
        }
    }
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_TRUE(backups[0].starts_with("settings.ini.bak-")) << backups[0];
    EXPECT_EQ(programFolder.read(backups[0]), invalid);
    EXPECT_TRUE(messages.errors.empty());
}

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

TEST_F(AppSessionTest, AReadOnlySettingsFileIsReportedAndTheRunGoesOn) {
    const auto file = programFolder.write("settings.ini", "[Interface]\r\nPlay Sounds=no\r\n");
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::remove);
    AppSession& app = started();
    ASSERT_EQ(messages.errors.size(), 1u);
    EXPECT_NE(messages.errors[0].find("settings.ini"), std::string::npos);
    EXPECT_EQ(app.SettingsFile().ReadString("Interface", "Play Sounds", ""), "Yes")
        << "the settled value is kept in memory for the run";
}

TEST_F(AppSessionTest, AnswerClicksGoToThePracticeHistoryBesideTheSettingsFile) {
    test::StatisticsView view;
    PracticeSession& practice = started().practice(view);
    practice.start();
    practice.chooseOperation(3);
    practice.chooseLevel(1);
    practice.answer(practice.question().RightAnswer);
    ASSERT_TRUE(tasks.pending()) << "the click is written away from the GUI thread";
    tasks.finish();

    const history::ProgressReport report = history::loadProgressReport(
        (programFolder.path() / "history.sqlite").string(), practice.progressBasis());
    EXPECT_EQ(report.error, "");
    ASSERT_EQ(report.days.size(), 1u);
    EXPECT_EQ(std::make_tuple(report.days[0].operation, report.days[0].clicks,
                              report.days[0].rightClicks),
              std::make_tuple(3, 1, 1));
    EXPECT_EQ(report.lifetimeRight, 1);
    EXPECT_TRUE(messages.errors.empty());
}

#ifdef TABULON_UPDATE_CHECK
TEST_F(AppSessionTest, EveryNoticeOfARunSharesOneLifeAndANewRunStartsAfresh) {
    AppSession& app = started();
    const NoticeServices notice = app.updateNotice();
    EXPECT_EQ(notice.productName, "Tabulon");
    EXPECT_EQ(notice.homeAddress, "http://www.brellax.example/");
    EXPECT_EQ(&app.updateNotice().life, &notice.life);
    notice.life.tick();
    EXPECT_EQ(app.updateNotice().life.left(), 10);

    EXPECT_EQ(started().updateNotice().life.left(), 11);
}
#endif

} // namespace
} // namespace tabulon
