/*
 * Drives a PracticeSession through typed, four-choice, sprint and per-question timed plans, with a
 * screen that records instead of drawing. The test sends keys, answers and Enter, and the session
 * pushes its state into the screen, while lifetime counts go to a real settings file and sprint
 * bests to a plan store over the same settings. Time moves in two steps: the test raises the tick
 * value, then calls tick() to let the session notice. Plans must be enabled before one is started,
 * which the fixture does for each test.
 */
#include "plans/plan_store.h"
#include "platform/tick_count.h"
#include "practice/practice_session.h"
#include "settings/ini_file.h"
#include "settings/settings.h"
#include "sound/sound_cues.h"
#include "tests/support/fakes.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <optional>
#include <set>

namespace tabulon {
namespace {

using test::RecordingSoundPlayer;
using test::SeededRandom;
using test::TempFolder;

// Stands in for both the practice window and its plan part, so one object shows what the session
// did. Single values keep the latest state, while reports, announcements and summaries pile up so
// that tests can count them and see that none came too early.
class PlanScreen final : public PracticeView, public PlanView {
public:
    void setQuestionText(const std::string& text) override { question = text; }
    void setQuestionColours(ColourValue, ColourValue) override {}
    void showResult(const std::string& word, ColourValue, ColourValue) override { result = word; }
    // Clears to no value rather than an empty word, so a test can tell hidden from shown.
    void hideResult() override { result.reset(); }
    void setControlVisible(PracticeControl control, bool visible) override {
        if (visible) {
            // The set holds the controls last reported visible, however often a call is repeated,
            // so tests may compare it whole and catch a leftover button.
            shown.insert(control);
        } else {
            shown.erase(control);
        }
    }
    void setAnswerCaptions(const AnswerChoiceList& captions) override { answers = captions; }
    void setNextEnabled(bool enabled) override { nextEnabled = enabled; }
    void makeNextDefault() override {}
    void processPendingMessages() override {}
    void layOut() override {}
    void showStatistics(const StatisticsReport& report) override { reports.push_back(report); }

    void showPlanName(const std::string& name) override { planName = name; }
    void showTimeLeft(const std::string& text) override { timeLeft = text; }
    void announce(const std::string& text) override { announced.push_back(text); }
    void takeTypedAnswers(bool on) override { typing = on; }
    void setTicking(bool on) override { ticking = on; }
    void showSprintSummary(const SprintSummary& summary) override { summaries.push_back(summary); }

    std::string question;
    std::optional<std::string> result;
    std::set<PracticeControl> shown;
    AnswerChoiceList answers;
    bool nextEnabled = false;
    std::vector<StatisticsReport> reports;
    std::string planName;
    std::string timeLeft;
    std::vector<std::string> announced;
    bool ticking = false;
    bool typing = false;
    std::vector<SprintSummary> summaries;
};

class StepTicks final : public TickCount {
public:
    std::uint32_t now() override { return value; }
    // Starts away from zero, so a session that used the raw tick instead of the difference from
    // its start would give wrong times.
    std::uint32_t value = 5000;
};

class PracticePlanTest : public ::testing::Test {
protected:
    // The comma expression writes an empty settings file before the IniFile is constructed on its
    // path. The members are built in declaration order, later ones using earlier ones, so
    // reordering the fields below would break this.
    PracticePlanTest()
        : file((folder.write("settings.ini", ""), (folder.path() / "settings.ini").string())),
          settings(file, "/opt/tabulon"), cues(settings, player), store(settings),
          session(screen, settings, cues, random) {
        session.enablePlans({screen, store, ticks});
        session.start();
    }

    static plans::Plan sevens(plans::AnswerMode mode = plans::AnswerMode::Typed,
                              plans::TimeMode time = plans::TimeMode::Untimed,
                              std::int32_t seconds = 0) {
        plans::Plan plan;
        plan.name = "7 times table";
        plan.operations = {Operation::Multiplication};
        plan.tables = {7};
        plan.answerMode = mode;
        plan.timeMode = time;
        plan.seconds = seconds;
        return plan;
    }

    void type(const std::string& keys) {
        for (const char key : keys) {
            session.typeCharacter(key);
        }
    }
    // One more than the right answer is sure to be wrong, and for products it stays a plain run of
    // digits that typing accepts.
    std::string wrongAnswer() const {
        return std::to_string(std::stoi(session.question().RightAnswer) + 1);
    }
    // Reads a lifetime counter from the settings file; an empty string means there is no value
    // yet.
    std::string count(std::string_view key) const { return file.ReadString("Stats", key, ""); }

    TempFolder folder;
    IniFile file;
    Settings settings;
    RecordingSoundPlayer player;
    SoundCues cues;
    plans::PlanStore store;
    SeededRandom random{4};
    StepTicks ticks;
    PlanScreen screen;
    PracticeSession session;
};

using C = PracticeControl;

TEST_F(PracticePlanTest, ATypedPlanShowsItsNameAndQuestionsWithoutAnswerButtons) {
    session.startPlan(sevens());
    EXPECT_EQ(screen.planName, "7 times table");
    EXPECT_EQ(screen.shown, (std::set<C>{C::Next, C::Menu}));
    EXPECT_TRUE(session.typesAnswers());
    EXPECT_TRUE(screen.typing);
    const QuestionRecord& q = session.question();
    EXPECT_TRUE(q.FirstOperand == 7 || q.SecondOperand == 7) << q.QuestionText;
    EXPECT_EQ(q.QuestionText,
              std::to_string(q.FirstOperand) + " x " + std::to_string(q.SecondOperand) + " = ?");
    EXPECT_EQ(screen.question, q.QuestionText);
    EXPECT_TRUE(screen.timeLeft.empty());
}

// Typing edits the question's "?"; Enter judges it exactly as a click on that caption.
TEST_F(PracticePlanTest, ATypedAnswerIsJudgedAsAClick) {
    session.startPlan(sevens());
    const std::string question = session.question().QuestionText;
    const std::string stem = question.substr(0, question.size() - 1);
    const std::string right = session.question().RightAnswer;

    // The x is ignored and so is the minus after the 1, leaving 12, which two erasures take back
    // to the question mark.
    type("x1-2");
    EXPECT_EQ(screen.question, stem + "12") << "only digits, and a minus only in front";
    session.eraseTyped();
    session.eraseTyped();
    EXPECT_EQ(screen.question, question);
    session.enterTyped();
    EXPECT_FALSE(screen.result.has_value()) << "nothing typed, nothing judged";

    type(wrongAnswer());
    session.enterTyped();
    EXPECT_EQ(screen.result, "Wrong");
    EXPECT_TRUE(session.QuestionMissed());
    EXPECT_EQ(count("Wrong"), "1");
    EXPECT_FALSE(screen.nextEnabled);

    // The wrong entry is gone, so typing starts afresh. Leading zeros show while typing but do not
    // count in judging, and the solved question shows the plain answer.
    type("00" + right);
    EXPECT_EQ(screen.question, stem + "00" + right);
    session.enterTyped();
    EXPECT_EQ(screen.result, "Correct");
    EXPECT_EQ(screen.question, stem + right);
    EXPECT_EQ(count("Correct"), "1");
    EXPECT_TRUE(screen.nextEnabled);

    type("5");
    EXPECT_EQ(screen.question, stem + right) << "a solved question takes no more typing";
    // On a solved question Enter moves on instead of judging, which raises the question number to
    // 1 and hides the result.
    session.enterTyped();
    EXPECT_EQ(session.QuestionNo(), 1);
    EXPECT_EQ(session.WrongCount(), 1);
    EXPECT_FALSE(screen.result.has_value());
}

TEST_F(PracticePlanTest, AFourChoicePlanAsksFromItsPoolAndEndsAtItsLength) {
    plans::Plan plan = sevens(plans::AnswerMode::Choices);
    plan.setLength = 20;
    plan.showAnswerAfterMiss = true;
    session.startPlan(plan);
    EXPECT_FALSE(session.typesAnswers());
    session.typeCharacter('5');
    EXPECT_EQ(screen.question, session.question().QuestionText);
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(screen.shown.contains(C::Answer1));
        // The wrong choices must be multiples of 7 as well, so the right one does not stand out as
        // the only number from the table.
        for (const std::string& choice : screen.answers) {
            ASSERT_EQ(std::stoi(choice) % 7, 0) << choice;
        }
        // Misses the first question once before solving it, which costs it its place among the
        // right ones: 19 of 20, or 95 %.
        if (i == 0) {
            for (const std::string& choice : screen.answers) {
                if (choice != session.question().RightAnswer) {
                    session.answer(choice);
                    break;
                }
            }
            EXPECT_EQ(screen.result, "Wrong: " + session.question().RightAnswer);
        }
        session.answer(session.question().RightAnswer);
        // The report must wait for next() after the twentieth answer.
        ASSERT_TRUE(screen.reports.empty());
        session.next();
    }
    ASSERT_EQ(screen.reports.size(), 1u);
    EXPECT_EQ(screen.reports[0].total, "20");
    EXPECT_EQ(screen.reports[0].right, "19");
    EXPECT_EQ(screen.reports[0].success, "95 %");
    EXPECT_EQ(session.plan(), nullptr);
    EXPECT_TRUE(screen.planName.empty());
    EXPECT_TRUE(screen.shown.contains(C::Operation1));
}

TEST_F(PracticePlanTest, ASprintRunsOnTheClockAndKeepsTheBestScore) {
    // Plays the plan that save() returns, because the best score is looked up under its id
    // afterwards.
    const plans::Plan plan =
        store.save(sevens(plans::AnswerMode::Typed, plans::TimeMode::Sprint, 60));
    session.startPlan(plan);
    EXPECT_TRUE(screen.ticking);
    EXPECT_EQ(screen.timeLeft, "1:00");
    EXPECT_EQ(screen.announced.back(), "7 times table: 1 minute left");

    // Three right at once, each in 2 s, one missed first, one solved when the time runs out.
    for (int i = 0; i < 5; ++i) {
        if (i == 3) {
            type(wrongAnswer());
            session.enterTyped();
        }
        ticks.value += 2000;
        type(session.question().RightAnswer);
        session.enterTyped();
        // The fifth question stays solved but not moved past. It still counts, giving 4 right, the
        // first three and this one, and 1 wrong.
        if (i < 4) {
            session.enterTyped();
        }
    }
    EXPECT_EQ(session.QuestionNo(), 4);
    // The five answers took 10,000 ms, so now 29,500 are gone and 30,500 remain. The display
    // rounds up to whole seconds: it reads 0:31, and 0:30 once 30,000 ms are left.
    ticks.value += 19'500;
    session.tick();
    EXPECT_EQ(screen.timeLeft, "0:31");
    ticks.value += 500;
    session.tick();
    EXPECT_EQ(screen.timeLeft, "0:30");
    EXPECT_EQ(screen.announced.back(), "30 seconds left");
    // At 59,999 ms the last millisecond still reads as a second and the sprint goes on; the next
    // one ends it at exactly 60,000.
    ticks.value += 29'999;
    session.tick();
    EXPECT_TRUE(screen.summaries.empty());
    EXPECT_EQ(screen.announced.back(), "1 second left");
    ticks.value += 1;
    session.tick();

    ASSERT_EQ(screen.summaries.size(), 1u);
    const SprintSummary& summary = screen.summaries[0];
    EXPECT_EQ(summary.right, "4");
    EXPECT_EQ(summary.wrong, "1");
    EXPECT_EQ(summary.medianMs, 2000);
    EXPECT_EQ(summary.best, "4");
    EXPECT_TRUE(summary.newBest);
    EXPECT_FALSE(screen.ticking);
    EXPECT_TRUE(screen.timeLeft.empty());
    EXPECT_TRUE(screen.shown.contains(C::Operation1));
    EXPECT_EQ(store.bestScore(plan.id), 4);

    session.startPlan(plan);
    EXPECT_EQ(screen.timeLeft, "1:00   Best: 4");
    EXPECT_EQ(screen.announced.back(), "7 times table: 1 minute left, best score 4");
    // A whole sprint without an answer: zero right does not replace the stored 4, and the median
    // of no times is 0.
    ticks.value += 60'000;
    session.tick();
    EXPECT_EQ(screen.summaries.back().right, "0");
    EXPECT_EQ(screen.summaries.back().best, "4");
    EXPECT_FALSE(screen.summaries.back().newBest);
    EXPECT_EQ(screen.summaries.back().medianMs, 0);
}

TEST_F(PracticePlanTest, AQuestionNotAnsweredInTimeIsMissedAndShowsItsAnswer) {
    plans::Plan plan = sevens(plans::AnswerMode::Typed, plans::TimeMode::PerQuestion, 5);
    plan.setLength = 10;
    session.startPlan(plan);
    EXPECT_EQ(screen.timeLeft, "0:05");
    const std::size_t announcedBefore = screen.announced.size();
    // One millisecond short of the limit the question is still open, and the 1 ms left shows as
    // 0:01.
    ticks.value += 4999;
    session.tick();
    EXPECT_EQ(screen.timeLeft, "0:01");
    EXPECT_FALSE(screen.result.has_value());
    ticks.value += 1;
    session.tick();
    EXPECT_EQ(screen.result, "Time is up");
    const std::string& q = session.question().QuestionText;
    EXPECT_EQ(screen.question, q.substr(0, q.size() - 1) + session.question().RightAnswer);
    EXPECT_TRUE(screen.nextEnabled);
    EXPECT_FALSE(screen.ticking);
    EXPECT_EQ(screen.announced.size(), announcedBefore) << "a question's seconds are not read out";
    EXPECT_EQ(count("Wrong"), "") << "no click, no lifetime count";

    // Enter leaves an expired question as it leaves a solved one. The miss counts for the set
    // though not for the lifetime counter, and the next question gets its full 5 seconds.
    session.enterTyped();
    EXPECT_EQ(session.WrongCount(), 1);
    EXPECT_TRUE(screen.ticking);
    EXPECT_EQ(screen.timeLeft, "0:05");
    type(session.question().RightAnswer);
    ticks.value += 1200;
    session.enterTyped();
    EXPECT_FALSE(screen.ticking) << "an answered question's clock stops";
    // Far past the limit, a tick must not turn the solved question into a missed one.
    ticks.value += 10'000;
    session.tick();
    EXPECT_EQ(screen.result, "Correct");
}

TEST_F(PracticePlanTest, MenuDropsThePlanAndTheStandardSetIsAsBefore) {
    session.startPlan(sevens(plans::AnswerMode::Typed, plans::TimeMode::Sprint, 60));
    session.backToMenu();
    EXPECT_EQ(session.plan(), nullptr);
    EXPECT_FALSE(screen.ticking);
    EXPECT_FALSE(screen.typing);
    EXPECT_TRUE(screen.planName.empty());
    // Plays a standard set on the same session to show that nothing of the typed sprint stays
    // behind, neither the typing nor the missing answer buttons.
    session.chooseOperation(Operation::Addition);
    session.chooseLevel(Level::Easy);
    EXPECT_FALSE(session.typesAnswers());
    EXPECT_NE(screen.question.find(" + "), std::string::npos);
    EXPECT_TRUE(screen.shown.contains(C::Answer4));
}

TEST_F(PracticePlanTest, APlanThatCannotBePlayedIsRefused) {
    plans::Plan plan = sevens();
    // Without tables a multiplication plan is refused by an exception, and the session is left
    // with no plan rather than half started.
    plan.tables.clear();
    EXPECT_THROW(session.startPlan(plan), std::invalid_argument);
    EXPECT_EQ(session.plan(), nullptr);
}

} // namespace
} // namespace tabulon
