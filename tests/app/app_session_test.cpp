/*
 * Starts sessions over temporary folders and checks what start-up and practice leave on disk: the
 * settings file, its backup and the history database. Tests that practise take a PracticeSession
 * from the started session, then call start(), chooseOperation(), chooseLevel() and answer() in
 * that order. History work waits in the fake task queue until the test calls tasks.finish(), so a
 * test can look at the state before and after it. Settings are written at once and are compared
 * byte for byte.
 */
#include "app/app_session.h"
#include "history/history_store.h"
#include "history/progress_loader.h"
#include "options/options_model.h"
#include "practice/practice_session.h"
#include "practice/question_generator.h"
#include "settings/ini_file.h"
#include "tests/app/app_session_fixture.h"
#include "tests/support/fakes.h"
#include "tests/support/scripted_pickers.h"
#include "tests/support/statistics_view.h"
#include "tests/support/temp_folder.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <gtest/gtest.h>
#include <system_error>
#include <vector>

namespace tabulon {
namespace {

namespace fs = std::filesystem;
using test::AppSessionTest;
using test::kFirstStartBytes;
using test::TempFolder;

TEST_F(AppSessionTest, FirstStartWritesTheSettingsFileBesideTheProgram) {
    const AppSession& app = started();
    EXPECT_EQ(app.identity().AppCaption, "BRELLAX - Tabulon");
    EXPECT_EQ(app.identity().AppVersionText, "3.3");
    EXPECT_EQ(app.DataFolder(), programFolder.withSeparator());
    EXPECT_EQ(programFolder.read("settings.ini"), kFirstStartBytes);
    // It must be gone again: a chk.tmp left here would send the next start to the per-user folder,
    // as the next test shows.
    EXPECT_FALSE(fs::exists(programFolder.path() / "chk.tmp"));
    EXPECT_TRUE(messages.errors.empty());
    EXPECT_EQ(app.helpAddress(), "http://www.brellax.example/help/tabulon/");
}

TEST_F(AppSessionTest, AnExistingChkTmpSendsTheSettingsToThePerUserFolder) {
    // An empty file is enough, since its presence decides and not its content.
    programFolder.write("chk.tmp", "");
    EXPECT_EQ(started().DataFolder(),
              (appData.path() / "BRELLAX" / "Tabulon").string() + kPathSeparator);
    EXPECT_EQ(appData.read("BRELLAX/Tabulon/settings.ini"), kFirstStartBytes);
    // The program folder must not get a second settings file that a later start could pick up.
    EXPECT_FALSE(fs::exists(programFolder.path() / "settings.ini"));
}

TEST_F(AppSessionTest, StartFailsWithTheSystemErrorWhenTheVersionDataIsMissing) {
    // Start-up reads its version data from the executable named here, and a plain text file has
    // none. The error reaches the caller as an exception, not as an entry in messages.errors.
    const auto notAProgram = programFolder.write("plain.txt", "no version here");
    EXPECT_THROW(started(notAProgram.string()), std::system_error);
}

TEST_F(AppSessionTest, ABrokenSettingsFileIsKeptAsideAndAFreshOneWritten) {
    const std::string invalid = test::readTestData("settings/invalid_utf8/settings.ini");
    programFolder.write("settings.ini", invalid);
    started();
    EXPECT_EQ(programFolder.read("settings.ini"), kFirstStartBytes);
    std::vector<std::string> backups;
    // Anything beside settings.ini is counted, so a temporary or probe file left behind would fail
    // the test as well.
    for (const auto& entry : fs::directory_iterator(programFolder.path())) {
        if (const auto name = entry.path().filename().string(); name != "settings.ini") {
            backups.push_back(name);
        }
    }
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_TRUE(backups[0].starts_with("settings.ini.bak-")) << backups[0];
    // The backup has to hold the very bytes of the broken file, so that nothing the learner had is
    // lost.
    EXPECT_EQ(programFolder.read(backups[0]), invalid);
    EXPECT_TRUE(messages.errors.empty());
}

TEST_F(AppSessionTest, AReadOnlySettingsFileIsReportedAndTheRunGoesOn) {
    // Start-up does not keep the lower-case "no" but settles on Yes. That gives it something to
    // write, and the write then fails on the read-only file.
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
    // The right answer is taken from the question itself, so the test holds for whatever pair the
    // generator gives.
    practice.answer(practice.question().RightAnswer);
    ASSERT_TRUE(tasks.pending()) << "the click is written away from the GUI thread";
    tasks.finish();

    // Loaded from the database file after the queued write has run, so this checks what was stored
    // and not what the session remembers.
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

// The bytes of the file after each kind of write of a run: which keys appear when, in which
// order, and where a new section goes.
TEST_F(AppSessionTest, EachWriteOfARunLeavesTheFileBytesItAlwaysHas) {
    test::StatisticsView view;
    AppSession& app = started();
    PracticeSession& practice = app.practice(view);
    // File names ignore letter case on Windows, and the stored paths are lowered there.
    std::string sounds = programFolder.withSeparator();
    if (kPlatformPathCase == PathCase::Insensitive) {
        std::transform(sounds.begin(), sounds.end(), sounds.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    }
    // Builds the whole expected file. A section ends with an empty line, and [Stats] is left out
    // until there are counts. With the first line of interface and no counts the result equals
    // kFirstStartBytes.
    const auto file = [](const std::string& interfaceLines, const std::string& statsLines) {
        std::string bytes = "\xEF\xBB\xBF[Interface]\r\n" + interfaceLines + "\r\n";
        return statsLines.empty() ? bytes : bytes + "[Stats]\r\n" + statsLines + "\r\n";
    };
    std::string interface = "Play Sounds=Yes\r\n";

    // A sound's path is written when its cue is first due, not at start-up. The keys therefore
    // stand in the order of first use: Sound1, Sound6, Sound5, Sound4.
    practice.start();
    practice.chooseOperation(Operation::Addition);
    interface += "Sound1=" + sounds + "wind.wav\r\n";
    EXPECT_EQ(programFolder.read("settings.ini"), file(interface, "")) << "the first cue";

    practice.chooseLevel(Level::Easy);
    interface += "Sound6=" + sounds + "next.wav\r\n";
    EXPECT_EQ(programFolder.read("settings.ini"), file(interface, "")) << "the first question";

    const QuestionRecord question = practice.question();
    practice.answer(question.RightAnswer);
    // The new key goes to the end of [Interface], in front of the [Stats] section that the same
    // answer creates.
    interface += "Sound5=" + sounds + "correct.wav\r\n";
    EXPECT_EQ(programFolder.read("settings.ini"), file(interface, "Correct=1\r\n"))
        << "a right answer";

    // One of the first two choices must be wrong, so comparing the first with the right answer is
    // enough to find one. The question still takes clicks after its right answer.
    practice.answer(question.RightAnswer == question.AnswerChoices[0] ? question.AnswerChoices[1]
                                                                      : question.AnswerChoices[0]);
    practice.answer(question.RightAnswer);
    interface += "Sound4=" + sounds + "wrong.wav\r\n";
    // Right, wrong, right on one question: each click counts, which gives 2 and 1.
    const std::string counts = "Correct=2\r\nWrong=1\r\n";
    EXPECT_EQ(programFolder.read("settings.ini"), file(interface, counts)) << "a wrong answer";

    const ProgressServices progress = app.progressServices();
    progress.setQuestionChoice(QuestionChoice::WeakFacts);
    interface += "Weak Facts More Often=Yes\r\n";
    EXPECT_EQ(programFolder.read("settings.ini"), file(interface, counts)) << "weak facts on";

    // Accept() writes the options as a whole, so the six colours appear in the file although only
    // the sound setting was changed.
    auto options = app.optionsModel();
    options->load();
    options->setPlaySounds(false);
    options->Accept();
    std::string confirmed = interface;
    // find() stops at the first "=Yes", which is Play Sounds. The one behind Weak Facts More Often
    // must stay as it is.
    confirmed.replace(confirmed.find("=Yes"), 4, "=No");
    confirmed += "Text Foreground Color=clBlack\r\nText Background Color=clWhite\r\n"
                 "Correct Foreground Color=clLime\r\nCorrect Background Color=clBlack\r\n"
                 "Wrong Foreground Color=clRed\r\nWrong Background Color=clBlack\r\n";
    EXPECT_EQ(programFolder.read("settings.ini"), file(confirmed, counts)) << "Options OK";

    progress.setQuestionChoice(QuestionChoice::Levels);
    // "More Often=Yes" is 14 characters long. Turning the choice off rewrites the value where it
    // stands and does not remove the key.
    confirmed.replace(confirmed.find("More Often=Yes"), 14, "More Often=No");
    EXPECT_EQ(programFolder.read("settings.ini"), file(confirmed, counts)) << "weak facts off";

    // The adaptive key appears once the choice is first made, and from then on it is kept as Yes
    // or No.
    progress.setQuestionChoice(QuestionChoice::Adaptive);
    const std::string adaptive = confirmed + "Adaptive Practice=Yes\r\n";
    EXPECT_EQ(programFolder.read("settings.ini"), file(adaptive, counts)) << "adaptive on";
    progress.setQuestionChoice(QuestionChoice::Levels);
    const std::string adaptiveOff = confirmed + "Adaptive Practice=No\r\n";
    EXPECT_EQ(programFolder.read("settings.ini"), file(adaptiveOff, counts)) << "adaptive off";

    practice.next();
    EXPECT_EQ(programFolder.read("settings.ini"), file(adaptiveOff, counts))
        << "with sounds off, a cue writes nothing";
    // Runs the history work queued by the answers, so that none is left when the session goes.
    tasks.finish();
}

// Without adaptive practice nothing reads the history for a learner model; with it, the history
// is read away from the GUI thread from start-up on, and the first set doesn't wait for it.
TEST_F(AppSessionTest, OnlyAdaptivePracticeReadsTheHistoryAndItsSetsDoNotWaitForIt) {
    test::StatisticsView view;
    {
        // This reference belongs to the first session, which the second started() destroys. The
        // block ends its life before that.
        PracticeSession& practice = started().practice(view);
        EXPECT_FALSE(tasks.pending()) << "adaptive practice off at start-up";
        practice.start();
        practice.chooseOperation(Operation::Multiplication);
        practice.chooseLevel(Level::Easy);
        EXPECT_FALSE(tasks.pending()) << "a set as the levels say";
    }
    // Replaces the file between the two runs, so the second start finds adaptive practice switched
    // on.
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
    // Answered while the history read still waits, so the click has to queue behind it.
    practice.answer(question.RightAnswer);
    // The first finish() runs the read and the second one the stored click. Two calls are needed
    // because the click's write is pending only after the read is done.
    tasks.finish();
    ASSERT_TRUE(tasks.pending()) << "the click queued behind the read is stored next";
    tasks.finish();
    const history::ProgressReport report = history::loadProgressReport(
        (programFolder.path() / "history.sqlite").string(), practice.progressBasis());
    // Nothing was answered in the first run, so the single click comes from the second.
    ASSERT_EQ(report.multiplicationClicks.size(), 1u);
    EXPECT_TRUE(report.multiplicationClicks[0].correct);
}

#ifdef TABULON_UPDATE_CHECK
TEST_F(AppSessionTest, EveryNoticeOfARunSharesOneLifeAndANewRunStartsAfresh) {
    AppSession& app = started();
    const NoticeServices notice = app.updateNotice();
    EXPECT_EQ(notice.productName, "Tabulon");
    EXPECT_EQ(notice.homeAddress, "http://www.brellax.example/");
    // Equal addresses show that both notices refer to one counter held by the session, not to
    // copies of it.
    EXPECT_EQ(&app.updateNotice().life, &notice.life);
    // The count starts at 11, so one tick leaves 10, also when seen through a notice fetched
    // later.
    notice.life.tick();
    EXPECT_EQ(app.updateNotice().life.left(), 10);

    // This start destroys the first session, so app and notice must not be used after it. The new
    // count is back at 11.
    EXPECT_EQ(started().updateNotice().life.left(), 11);
}
#endif

} // namespace
} // namespace tabulon
