#include "app/app_session.h"
#include "app_fakes.h"
#include "history/history_store.h"
#include "history/progress_loader.h"
#include "options/options_model.h"
#include "practice/practice_session.h"
#include "practice/question_generator.h"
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
class AppSessionTest : public ::testing::Test, protected test::AppFakes {
protected:
    AppSessionTest() : AppFakes(3) {}

    AppSession& started(const std::string& executable = "/proc/self/exe") {
        PlatformServices platform = services();
        platform.executablePath = executable;
        platform.userDataFolder = [this] { return dataHome.path().string(); };
        session.emplace(std::move(platform));
        session->start();
        return *session;
    }

    TempFolder dataHome;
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
    practice.chooseOperation(Operation::Multiplication);
    practice.chooseLevel(Level::Easy);
    practice.answer(practice.question().RightAnswer);
    ASSERT_TRUE(tasks.pending()) << "the click is written away from the GUI thread";
    tasks.finish();

    const history::ProgressReport report = history::loadProgressReport(
        (programFolder.path() / "history.sqlite").string(), practice.progressBasis());
    EXPECT_EQ(report.error.english(), "");
    ASSERT_EQ(report.days.size(), 1u);
    EXPECT_EQ(std::make_tuple(report.days[0].operation, report.days[0].clicks,
                              report.days[0].rightClicks),
              std::make_tuple(Operation::Multiplication, 1, 1));
    EXPECT_EQ(report.lifetimeRight, 1);
    EXPECT_TRUE(messages.errors.empty());
    EXPECT_TRUE(fs::is_empty(dataHome.path())) << "a history in the program folder stays there";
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

// The bytes of the file after each kind of write of a run: which keys appear when, in which
// order, and where a new section goes.
TEST_F(AppSessionTest, EachWriteOfARunLeavesTheFileBytesItAlwaysHas) {
    test::StatisticsView view;
    AppSession& app = started();
    PracticeSession& practice = app.practice(view);
    const std::string sounds = programFolder.path().string();
    const auto file = [](const std::string& interfaceLines, const std::string& statsLines) {
        std::string bytes = "\xEF\xBB\xBF[Interface]\r\n" + interfaceLines + "\r\n";
        return statsLines.empty() ? bytes : bytes + "[Stats]\r\n" + statsLines + "\r\n";
    };
    std::string interface = "Play Sounds=Yes\r\n";

    practice.start();
    practice.chooseOperation(Operation::Addition);
    interface += "Sound1=" + sounds + "/wind.wav\r\n";
    EXPECT_EQ(programFolder.read("settings.ini"), file(interface, "")) << "the first cue";

    practice.chooseLevel(Level::Easy);
    interface += "Sound6=" + sounds + "/next.wav\r\n";
    EXPECT_EQ(programFolder.read("settings.ini"), file(interface, "")) << "the first question";

    const QuestionRecord question = practice.question();
    practice.answer(question.RightAnswer);
    interface += "Sound5=" + sounds + "/correct.wav\r\n";
    EXPECT_EQ(programFolder.read("settings.ini"), file(interface, "Correct=1\r\n"))
        << "a right answer";

    practice.answer(question.RightAnswer == question.AnswerChoices[0] ? question.AnswerChoices[1]
                                                                      : question.AnswerChoices[0]);
    practice.answer(question.RightAnswer);
    interface += "Sound4=" + sounds + "/wrong.wav\r\n";
    const std::string counts = "Correct=2\r\nWrong=1\r\n";
    EXPECT_EQ(programFolder.read("settings.ini"), file(interface, counts)) << "a wrong answer";

    const ProgressServices progress = app.progressServices();
    progress.setQuestionChoice(QuestionChoice::WeakFacts);
    interface += "Weak Facts More Often=Yes\r\n";
    EXPECT_EQ(programFolder.read("settings.ini"), file(interface, counts)) << "weak facts on";

    auto options = app.optionsModel();
    options->load();
    options->setPlaySounds(false);
    options->Accept();
    std::string confirmed = interface;
    confirmed.replace(confirmed.find("=Yes"), 4, "=No");
    confirmed += "Text Foreground Color=clBlack\r\nText Background Color=clWhite\r\n"
                 "Correct Foreground Color=clLime\r\nCorrect Background Color=clBlack\r\n"
                 "Wrong Foreground Color=clRed\r\nWrong Background Color=clBlack\r\n";
    EXPECT_EQ(programFolder.read("settings.ini"), file(confirmed, counts)) << "Options OK";

    progress.setQuestionChoice(QuestionChoice::Levels);
    confirmed.replace(confirmed.find("More Often=Yes"), 14, "More Often=No");
    EXPECT_EQ(programFolder.read("settings.ini"), file(confirmed, counts)) << "weak facts off";

    progress.setQuestionChoice(QuestionChoice::Adaptive);
    const std::string adaptive = confirmed + "Adaptive Practice=Yes\r\n";
    EXPECT_EQ(programFolder.read("settings.ini"), file(adaptive, counts)) << "adaptive on";
    progress.setQuestionChoice(QuestionChoice::Levels);
    const std::string adaptiveOff = confirmed + "Adaptive Practice=No\r\n";
    EXPECT_EQ(programFolder.read("settings.ini"), file(adaptiveOff, counts)) << "adaptive off";

    practice.next();
    EXPECT_EQ(programFolder.read("settings.ini"), file(adaptiveOff, counts))
        << "with sounds off, a cue writes nothing";
    tasks.finish();
}

// Without adaptive practice nothing reads the history for a learner model; with it, the history
// is read away from the GUI thread from start-up on, and the first set doesn't wait for it.
TEST_F(AppSessionTest, OnlyAdaptivePracticeReadsTheHistoryAndItsSetsDoNotWaitForIt) {
    test::StatisticsView view;
    {
        PracticeSession& practice = started().practice(view);
        EXPECT_FALSE(tasks.pending()) << "adaptive practice off at start-up";
        practice.start();
        practice.chooseOperation(Operation::Multiplication);
        practice.chooseLevel(Level::Easy);
        EXPECT_FALSE(tasks.pending()) << "a set as the levels say";
    }
    programFolder.write("settings.ini",
                        "[Interface]\r\nPlay Sounds=No\r\nAdaptive Practice=Yes\r\n");
    PracticeSession& practice = started().practice(view);
    ASSERT_TRUE(tasks.pending()) << "the history is read in the background";
    practice.start();
    practice.chooseOperation(Operation::Multiplication);
    practice.chooseLevel(Level::Easy);
    const QuestionRecord question = practice.question();
    EXPECT_TRUE(isAskablePair(Operation::Multiplication, Level::Easy, question.FirstOperand,
                              question.SecondOperand))
        << "the question is there while the read still waits";
    practice.answer(question.RightAnswer);
    tasks.finish();
    ASSERT_TRUE(tasks.pending()) << "the click queued behind the read is stored next";
    tasks.finish();
    const history::ProgressReport report = history::loadProgressReport(
        (programFolder.path() / "history.sqlite").string(), practice.progressBasis());
    ASSERT_EQ(report.multiplicationClicks.size(), 1u);
    EXPECT_TRUE(report.multiplicationClicks[0].correct);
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
