/*
 * Drives a PracticeSession as a main window would and checks what reaches its view, its sound
 * player and the settings file. The fixture writes a small ini file in a temporary folder, builds
 * the session on it and calls start(), so its tests begin on the menu screen. A test then goes
 * through chooseOperation, chooseLevel, answer and next in that order, and reads the outcome from
 * the recording fakes and the counts on disk. Ten questions make a set and end in one statistics
 * report. The last test checks the rounding of successRateText on its own.
 */
#include "practice/practice_session.h"
#include "settings/ini_file.h"
#include "settings/settings.h"
#include "sound/sound_cues.h"
#include "tests/support/fakes.h"
#include "tests/support/native_path.h"
#include "tests/support/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>

namespace tabulon {
namespace {

using test::RecordingSoundPlayer;
using test::SeededRandom;
using test::TempFolder;

// Keeps what the main window would show.
class RecordingView final : public PracticeView {
public:
    void setQuestionText(const std::string& text) override { questionText = text; }
    void setQuestionColours(ColourValue foreground, ColourValue shadow) override {
        questionColours = {foreground, shadow};
    }
    void showResult(const std::string& word, ColourValue foreground, ColourValue shadow) override {
        result = word;
        resultColours = {foreground, shadow};
    }
    void hideResult() override { result.reset(); }
    void setControlVisible(PracticeControl control, bool visible) override {
        if (visible) {
            shown.insert(control);
        } else {
            shown.erase(control);
        }
    }
    void setAnswerCaptions(const AnswerChoiceList& captions) override { answers = captions; }
    void setNextEnabled(bool enabled) override { nextEnabled = enabled; }
    void makeNextDefault() override { nextIsDefault = true; }
    void processPendingMessages() override { ++pendingMessagesHandled; }
    void layOut() override { ++layoutPasses; }
    void showStatistics(const StatisticsReport& report) override { reports.push_back(report); }

    std::string questionText;
    std::pair<ColourValue, ColourValue> questionColours{};
    // Empty means hidden, which a test can tell apart from a result shown with empty text.
    std::optional<std::string> result;
    std::pair<ColourValue, ColourValue> resultColours{};
    std::set<PracticeControl> shown;
    AnswerChoiceList answers;
    bool nextEnabled = true;
    bool nextIsDefault = false;
    int pendingMessagesHandled = 0;
    int layoutPasses = 0;
    std::vector<StatisticsReport> reports;
};

using C = PracticeControl;
// Compared with view.shown for equality, so a control left over from the previous screen fails a
// test just as a missing one does.
const std::set<C> kMenuScreen{C::Operation1, C::Operation2, C::Operation3, C::Operation4, C::More};
const std::set<C> kLevelScreen{C::Level1, C::Level2, C::Level3};
const std::set<C> kQuestionScreen{C::Answer1, C::Answer2, C::Answer3, C::Answer4, C::Next, C::Menu};

class PracticeSessionTest : public ::testing::Test {
protected:
    // Members are built in declaration order: the folder comes before the path, and the comma
    // expression writes the file before settings opens it. typed, cues and session take members
    // declared above them, so moving a declaration can hand over an object that is not built yet.
    PracticeSessionTest()
        : settingsFile(folder.path() / "settings.ini"),
          settings((folder.write("settings.ini", "[Interface]\r\nPlay Sounds=Yes\r\n"),
                    settingsFile.string())),
          typed(settings, test::nativePath("/opt/tabulon")), cues(typed, player),
          session(view, typed, cues, random) {
        session.start();
    }

    // Opens the file anew instead of asking settings, so the count comes from disk. A key that was
    // not written yet gives an empty string, not "0".
    std::string count(std::string_view key) {
        return IniFile(settingsFile.string()).ReadString("Stats", key, "");
    }
    // Takes the first choice that is not the right one, so repeated wrong clicks on one question
    // pick the same answer. The empty string comes back only when no choice differs.
    std::string wrongAnswer() const {
        for (const auto& choice : session.question().AnswerChoices) {
            if (choice != session.question().RightAnswer) {
                return choice;
            }
        }
        return {};
    }
    void answerRight() { session.answer(session.question().RightAnswer); }
    void answerWrong() { session.answer(wrongAnswer()); }
    void startSet(Operation operation = Operation::Addition, Level level = Level::Easy) {
        session.chooseOperation(operation);
        session.chooseLevel(level);
    }

    TempFolder folder;
    std::filesystem::path settingsFile;
    IniFile settings;
    Settings typed;
    RecordingSoundPlayer player;
    SoundCues cues;
    SeededRandom random{7};
    RecordingView view;
    PracticeSession session;
};

TEST_F(PracticeSessionTest, StartsOnTheMenuScreenWithEmptyQuestionAndHiddenResult) {
    EXPECT_EQ(view.shown, kMenuScreen);
    EXPECT_EQ(view.questionText, "");
    EXPECT_FALSE(view.result.has_value());
    EXPECT_EQ(view.questionColours, std::make_pair(kColourBlack, kColourWhite));
}

TEST_F(PracticeSessionTest, OperationLeadsToLevelScreenThenToAQuestion) {
    session.chooseOperation(Operation::Multiplication);
    EXPECT_EQ(view.shown, kLevelScreen);
    EXPECT_EQ(view.layoutPasses, 1);

    session.chooseLevel(Level::Medium);
    EXPECT_EQ(view.shown, kQuestionScreen);
    EXPECT_EQ(view.questionText, session.question().QuestionText);
    EXPECT_NE(view.questionText.find(" x "), std::string::npos);
    EXPECT_EQ(view.answers, session.question().AnswerChoices);
    EXPECT_FALSE(view.nextEnabled);
    // The whole list is compared: one cue per choice, in this order, and none from start().
    EXPECT_EQ(player.played, (std::vector<std::string>{test::nativePath("/opt/tabulon/wind.wav"),
                                                       test::nativePath("/opt/tabulon/next.wav")}));
}

TEST_F(PracticeSessionTest, RightAnswerFillsInTheQuestionAndEnablesNext) {
    startSet();
    const auto question = session.question();
    answerRight();

    std::string expected = question.QuestionText;
    // The text ends in a question mark, which the answer replaces: "7 + 5 = ?" becomes "7 + 5 =
    // 12".
    expected.pop_back();
    EXPECT_EQ(view.questionText, expected + question.RightAnswer);
    EXPECT_EQ(view.result, "Correct");
    EXPECT_EQ(view.resultColours, std::make_pair(kColourLime, kColourBlack));
    EXPECT_TRUE(view.nextEnabled);
    EXPECT_TRUE(view.nextIsDefault);
    EXPECT_EQ(count("Correct"), "1");
    EXPECT_EQ(player.played.back(), test::nativePath("/opt/tabulon/correct.wav"));
    EXPECT_EQ(view.pendingMessagesHandled, 1);
}

TEST_F(PracticeSessionTest, WrongAnswerShowsWrongAndLeavesQuestionAndNextAlone) {
    startSet();
    const auto question = session.question();
    answerWrong();

    EXPECT_EQ(view.questionText, question.QuestionText);
    EXPECT_EQ(view.result, "Wrong");
    EXPECT_EQ(view.resultColours, std::make_pair(kColourRed, kColourBlack));
    EXPECT_FALSE(view.nextEnabled);
    EXPECT_TRUE(session.QuestionMissed());
    EXPECT_EQ(count("Wrong"), "1");
    EXPECT_EQ(player.played.back(), test::nativePath("/opt/tabulon/wrong.wav"));
}

// One row is a series of clicks on a single question. shownResult follows the last click and the
// lifetime counts grow with every click, while countsRight is the one verdict the set keeps. A
// lifetime value of "" means the key was never written.
struct ClickScript {
    const char* name;
    std::vector<bool> clicks; // true: the right answer
    const char* shownResult;
    bool countsRight;
    const char* lifetimeCorrect;
    const char* lifetimeWrong;
};

// GoogleTest finds this overload through the argument type and prints the name instead of the
// bytes of the row.
void PrintTo(const ClickScript& row, std::ostream* out) {
    *out << row.name;
}

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class AnswerClicks : public PracticeSessionTest,
                     public ::testing::WithParamInterface<ClickScript> {};

TEST_P(AnswerClicks, JudgeEveryClickAndCountTheQuestionOnce) {
    const auto& script = GetParam();
    startSet(Operation::Subtraction, Level::Hard);
    const auto question = session.question();
    for (bool right : script.clicks) {
        right ? answerRight() : answerWrong();
    }
    std::string filledIn = question.QuestionText;
    filledIn.pop_back();
    // In RightThenWrong the verdict changes to "Wrong", while the question text and Next keep the
    // state of the earlier right click.
    EXPECT_EQ(view.result, script.shownResult);
    EXPECT_EQ(view.questionText, filledIn + question.RightAnswer) << "the answer stays filled in";
    EXPECT_TRUE(view.nextEnabled);
    EXPECT_EQ(count("Correct"), script.lifetimeCorrect);
    EXPECT_EQ(count("Wrong"), script.lifetimeWrong);

    session.next();
    EXPECT_EQ(session.QuestionNo(), 1);
    // One miss at any point makes the question count as wrong, and only once, however many clicks
    // it took.
    EXPECT_EQ(session.RightCount(), script.countsRight ? 1 : 0);
    EXPECT_EQ(session.WrongCount(), script.countsRight ? 0 : 1);
}

// A right and a wrong click, in either order, add one to both lifetime counts yet give the set one
// wrong question. Two right clicks make the lifetime count 2, but the set still counts 1.
INSTANTIATE_TEST_SUITE_P(
    PracticeSession, AnswerClicks,
    ::testing::Values(ClickScript{"WrongThenRight", {false, true}, "Correct", false, "1", "1"},
                      ClickScript{"RightThenWrong", {true, false}, "Wrong", false, "1", "1"},
                      ClickScript{"RightTwice", {true, true}, "Correct", true, "2", ""}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST_F(PracticeSessionTest, TenRightAnswersReportAFullScore) {
    startSet(Operation::Division, Level::Hard);
    for (int i = 0; i < 10; ++i) {
        answerRight();
        session.next();
    }
    ASSERT_EQ(view.reports.size(), 1u);
    const auto& report = view.reports[0];
    EXPECT_EQ(report.total, "10");
    EXPECT_EQ(report.right, "10");
    EXPECT_EQ(report.wrong, "0");
    EXPECT_EQ(report.success, "100 %");
}

TEST_F(PracticeSessionTest, SevenRightAndThreeMissedReportSeventyPerCent) {
    startSet(Operation::Addition, Level::Medium);
    for (int i = 0; i < 10; ++i) {
        // True for i = 1, 4 and 7, so three questions are missed first. Each is then answered
        // right, which is why the lifetime count of correct clicks reaches 10 while the report
        // gives 7.
        if (i % 3 == 1) {
            answerWrong();
        }
        answerRight();
        session.next();
    }
    ASSERT_EQ(view.reports.size(), 1u);
    EXPECT_EQ(view.reports[0].right, "7");
    EXPECT_EQ(view.reports[0].wrong, "3");
    EXPECT_EQ(view.reports[0].success, "70 %");
    EXPECT_EQ(count("Correct"), "10");
    EXPECT_EQ(count("Wrong"), "3");
}

TEST_F(PracticeSessionTest, AfterTheStatisticsTheMenuScreenReturnsWithCountersCleared) {
    startSet();
    for (int i = 0; i < 10; ++i) {
        answerRight();
        session.next();
    }
    EXPECT_EQ(view.shown, kMenuScreen);
    EXPECT_EQ(view.questionText, "");
    EXPECT_FALSE(view.result.has_value());
    EXPECT_EQ(session.QuestionNo(), 0);
    EXPECT_EQ(session.RightCount(), 0);
    EXPECT_EQ(session.WrongCount(), 0);
}

TEST_F(PracticeSessionTest, MenuDropsTheSetAndTheNextSetStandsAlone) {
    startSet();
    // Four missed questions that must leave nothing behind. Were they still counted, the next set
    // would end at its sixth question and report 4 wrong.
    for (int i = 0; i < 4; ++i) {
        answerWrong();
        answerRight();
        session.next();
    }
    session.backToMenu();
    EXPECT_EQ(view.shown, kMenuScreen);
    EXPECT_TRUE(view.reports.empty());

    startSet();
    for (int i = 0; i < 9; ++i) {
        answerRight();
        session.next();
    }
    EXPECT_TRUE(view.reports.empty()) << "the set must not end early";
    answerRight();
    session.next();
    ASSERT_EQ(view.reports.size(), 1u);
    EXPECT_EQ(view.reports[0].right, "10");
    EXPECT_EQ(view.reports[0].wrong, "0");
}

TEST_F(PracticeSessionTest, ColoursAreReadAgainAtEveryUse) {
    startSet();
    // Written while the question is already on screen, so the new colours appear only if the
    // session reads the settings at the time of use.
    settings.WriteString("Interface", "Correct Foreground Color", "clYellow");
    settings.WriteString("Interface", "Text Foreground Color", "#0000FF");
    answerRight();
    // A colour value holds blue, green and red from the high byte to the low one. Yellow is red
    // plus green, 0x0000FFFF, and #0000FF, written red first, becomes 0x00FF0000.
    EXPECT_EQ(view.resultColours.first, 0x0000FFFFu);
    session.next();
    EXPECT_EQ(view.questionColours.first, 0x00FF0000u);
}

TEST_F(PracticeSessionTest, AFailedWriteEndsTheAnswerBeforeItsCue) {
    startSet();
    const auto playedBefore = player.played.size();
    // With the file read-only, saving the count throws. This needs an account bound by file
    // permissions, which a POSIX superuser is not.
    std::filesystem::permissions(settingsFile, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    EXPECT_THROW(answerRight(), std::runtime_error);
    EXPECT_EQ(player.played.size(), playedBefore);
    // A completed answer handles messages once; zero shows that the write comes before that step.
    EXPECT_EQ(view.pendingMessagesHandled, 0);
    EXPECT_EQ(view.result, "Correct") << "what was shown before the write stays";
}

TEST_F(PracticeSessionTest, AFailedCueWriteIsReportedAfterTheScreenIsReady) {
    std::filesystem::permissions(settingsFile, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);

    EXPECT_THROW(session.chooseOperation(Operation::Subtraction), std::runtime_error);
    EXPECT_EQ(view.shown, kLevelScreen);
    // The first exception must leave the session usable: choosing a level still builds and shows a
    // question.
    EXPECT_THROW(session.chooseLevel(Level::Easy), std::runtime_error);
    EXPECT_EQ(view.shown, kQuestionScreen);
    EXPECT_FALSE(view.questionText.empty());
    EXPECT_TRUE(player.played.empty()) << "a cue whose path could not be written is not played";
}

struct RateCase {
    std::int32_t right;
    std::int32_t wrong;
    const char* text;
};

TEST(SuccessRate, RoundsHalvesToTheEvenNeighbour) {
    // Halves arise at 1, 3 and 5 of 8 and at 1 of 200: 12.5 gives 12, 37.5 gives 38, 62.5 gives 62
    // and 0.5 gives 0. Rounding halves up would give 13, 63 and 1 for three of them.
    const RateCase cases[] = {{10, 0, "100 %"}, {7, 3, "70 %"}, {0, 10, "0 %"},
                              {1, 7, "12 %"},   {3, 5, "38 %"}, {5, 3, "62 %"},
                              {1, 2, "33 %"},   {2, 1, "67 %"}, {1, 199, "0 %"}};
    for (const auto& c : cases) {
        EXPECT_EQ(successRateText(c.right, c.wrong), c.text)
            << c.right << " of " << c.right + c.wrong;
    }
}

} // namespace
} // namespace tabulon
