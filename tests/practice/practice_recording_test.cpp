/*
 * Checks what a session tells the answer history and the fact chooser, and how the question choice
 * setting decides where questions come from. The tests build their sessions over the fixture's
 * settings, ticks and scripted chooser, and vary the log and the random source. With Levels the
 * generator draws alone, with WeakFacts the log is asked for weak facts, and with Adaptive the
 * chooser names each fact. One test puts a real AnswerHistory behind the session, whose threads
 * hand work back to be run on the test's own thread.
 */
#include "history/answer_history.h"
#include "plans/plan_store.h"
#include "platform/thread_tasks.h"
#include "platform/tick_count.h"
#include "practice/practice_session.h"
#include "settings/ini_file.h"
#include "settings/settings.h"
#include "sound/sound_cues.h"
#include "tests/support/fakes.h"
#include "tests/support/statistics_view.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <mutex>
#include <set>

namespace tabulon {
namespace {

using history::AnswerClick;
using history::WeakFact;
using test::RecordingSoundPlayer;
using test::SeededRandom;
using test::TempFolder;

class ManualTicks final : public TickCount {
public:
    std::uint32_t now() override { return tick; }
    std::uint32_t tick = 0;
};

// Keeps every click and returns the same scripted weak facts on each request, without filtering by
// operation, level or plan. That leaves it to the session to drop facts that do not fit. Requests
// for a plan's weak facts go to planAsked and the other reads to asked, so a test can tell which
// path was taken.
class RecordingLog final : public history::AnswerLog {
public:
    void record(const AnswerClick& click) override { clicks.push_back(click); }
    std::vector<WeakFact> weakFacts(Operation, Level) override {
        ++asked;
        return weak;
    }
    // Counts the request and calls neither callback.
    void readFirstClicks(std::function<void(std::optional<history::PoolClicks>)>,
                         std::function<void()>) override {
        ++asked;
    }
    std::vector<WeakFact> planWeakFacts(Operation operation) override {
        planAsked.push_back(operation);
        return weak;
    }
    std::vector<Operation> planAsked;
    std::vector<AnswerClick> clicks;
    std::vector<WeakFact> weak;
    int asked = 0;
};

// Hands out the facts it is given, one after another, and keeps the first clicks.
class ScriptedChooser final : public FactChooser {
public:
    void beginSet(Operation operation, Level level) override {
        sets.emplace_back(operation, level);
    }
    // Calling at() throws once the script runs out, so asking for one fact too many fails the
    // test.
    std::pair<std::int32_t, std::int32_t> next() override { return facts.at(given++); }
    void firstClick(bool correct, std::int32_t elapsedMs) override {
        clicks.emplace_back(correct, elapsedMs);
    }
    std::vector<std::pair<std::int32_t, std::int32_t>> facts;
    std::size_t given = 0;
    std::vector<std::pair<Operation, Level>> sets;
    std::vector<std::pair<bool, std::int32_t>> clicks;
};

class PracticeRecordingTest : public ::testing::Test {
protected:
    static constexpr const char* kSettings = "\xEF\xBB\xBF[Interface]\r\nPlay Sounds=No\r\n\r\n";

    // The file must exist before the IniFile is constructed on it, so the comma expression writes
    // it first; folder has to stay declared ahead of settings for this.
    PracticeRecordingTest()
        : settings((folder.write("settings.ini", kSettings), settingsPath())),
          typed(settings, "/opt/tabulon"), cues(typed, player) {}

    std::string settingsPath() const { return (folder.path() / "settings.ini").string(); }
    // The session goes on using the log and the random source, so both must outlive the returned
    // pointer. The chooser is handed over whatever the question choice, and a test can then see
    // whether it was consulted.
    std::unique_ptr<PracticeSession> sessionOver(history::AnswerLog& answers,
                                                 RandomSource& random) {
        auto session = std::make_unique<PracticeSession>(
            view, typed, cues, random, PracticeRecording{answers, ticks, &chooser});
        session->start();
        return session;
    }
    // Plays a set right at the first click and returns its questions' operands.
    static std::vector<std::pair<std::int32_t, std::int32_t>>
    playSet(PracticeSession& session, Operation operation, Level level) {
        std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
        session.chooseOperation(operation);
        session.chooseLevel(level);
        // The last next() ends the set, after which the session takes another chooseOperation().
        for (int i = 0; i < PracticeSession::kQuestionsPerSet; ++i) {
            pairs.emplace_back(session.question().FirstOperand, session.question().SecondOperand);
            session.answer(session.question().RightAnswer);
            session.next();
        }
        return pairs;
    }

    TempFolder folder;
    IniFile settings;
    Settings typed;
    RecordingSoundPlayer player;
    SoundCues cues;
    test::StatisticsView view;
    ManualTicks ticks;
    RecordingLog log;
    ScriptedChooser chooser;
};

TEST_F(PracticeRecordingTest, WithTheOptionOffTheGeneratorDrawsAsAlways) {
    log.weak = {{7, 8, 1}, {6, 7, 1}, {9, 9, 1}};
    SeededRandom sessionRandom(42);
    // A second source with the same seed runs in step with the session's own. One extra or missing
    // draw in the session would shift the questions after it, so equal texts and choices show that
    // the switched-off option uses no random numbers.
    SeededRandom generatorRandom(42);
    auto session = sessionOver(log, sessionRandom);
    session->chooseOperation(Operation::Multiplication);
    session->chooseLevel(Level::Easy);
    for (int i = 0; i < PracticeSession::kQuestionsPerSet; ++i) {
        const QuestionRecord expected =
            generateQuestion(Operation::Multiplication, Level::Easy, generatorRandom);
        EXPECT_EQ(session->question().QuestionText, expected.QuestionText);
        EXPECT_EQ(session->question().AnswerChoices, expected.AnswerChoices);
        session->answer(session->question().RightAnswer);
        session->next();
    }
    // Weak facts are scripted, yet neither the log nor the chooser is consulted, and the settings
    // file gains no entry for either option.
    EXPECT_EQ(log.asked, 0);
    EXPECT_TRUE(chooser.sets.empty());
    EXPECT_EQ(chooser.given, 0u);
    EXPECT_EQ(folder.read("settings.ini").find("Weak"), std::string::npos);
    EXPECT_EQ(folder.read("settings.ini").find("Adaptive"), std::string::npos);
}

// With adaptive practice the chooser picks each fact of the set; the answer choices are drawn
// for it as for any question, and it hears of every first click.
TEST_F(PracticeRecordingTest, WithAdaptivePracticeTheChooserPicksTheFacts) {
    typed.setQuestionChoice(QuestionChoice::Adaptive);
    chooser.facts = {{7, 8}, {6, 9}, {1, 4}, {9, 9}, {2, 3},
                     {8, 8}, {5, 7}, {3, 9}, {4, 6}, {6, 6}};
    SeededRandom sessionRandom(5);
    // Feeds just the answer choices. As the chooser supplies the operands, the session must draw
    // for the choices alone, or the two equally seeded sources drift apart.
    SeededRandom choicesRandom(5);
    auto session = sessionOver(log, sessionRandom);
    session->chooseOperation(Operation::Multiplication);
    session->chooseLevel(Level::Easy);
    ASSERT_EQ(chooser.sets.size(), 1u);
    EXPECT_EQ(chooser.sets[0], std::make_pair(Operation::Multiplication, Level::Easy));
    for (std::size_t i = 0; i < chooser.facts.size(); ++i) {
        const auto [first, second] = chooser.facts[i];
        const QuestionRecord expected =
            questionForPair(Operation::Multiplication, Level::Easy, first, second, choicesRandom);
        EXPECT_EQ(session->question().QuestionText, expected.QuestionText) << i;
        EXPECT_EQ(session->question().AnswerChoices, expected.AnswerChoices) << i;
        ticks.tick += 1500;
        // The third question gets a wrong click first and the right one after it. Of the set's 11
        // clicks the chooser hears the 10 first ones, with the miss at index 2.
        if (i == 2) {
            const auto& choices = session->question().AnswerChoices;
            session->answer(choices[0] == expected.RightAnswer ? choices[1] : choices[0]);
        }
        session->answer(session->question().RightAnswer);
        session->next();
    }
    ASSERT_EQ(chooser.clicks.size(), 10u);
    EXPECT_EQ(chooser.clicks[2], std::make_pair(false, 1500));
    EXPECT_EQ(chooser.clicks[3], std::make_pair(true, 1500));
    EXPECT_EQ(log.asked, 0) << "the chooser reads the history itself";
    EXPECT_EQ(session->progressBasis().questionChoice, QuestionChoice::Adaptive);
}

TEST_F(PracticeRecordingTest, EveryClickGoesToTheHistoryTimedFromTheQuestionShown) {
    SeededRandom random(9);
    auto session = sessionOver(log, random);
    ticks.tick = 1000;
    session->chooseOperation(Operation::Multiplication);
    session->chooseLevel(Level::Easy);
    const QuestionRecord first = session->question();
    std::string wrong;
    for (const auto& choice : first.AnswerChoices) {
        if (choice != first.RightAnswer) {
            wrong = choice;
        }
    }
    // Shown at 1000 and clicked at 3500, the question records 2500 ms. The second click at 4000
    // gives 3000, still counted from the showing and not from the click before it. The next
    // question is shown at 9000 and clicked at 9800, which gives 800.
    ticks.tick = 3500;
    session->answer(wrong);
    ticks.tick = 4000;
    session->answer(first.RightAnswer);
    ticks.tick = 9000;
    session->next();
    ticks.tick = 9800;
    session->answer(session->question().RightAnswer);

    ASSERT_EQ(log.clicks.size(), 3u);
    const auto summary = [](const AnswerClick& c) {
        return std::make_tuple(c.operation, c.level, c.left, c.right, c.chosen, c.answer,
                               c.elapsedMs, c.firstClick);
    };
    EXPECT_EQ(summary(log.clicks[0]),
              std::make_tuple(Operation::Multiplication, Level::Easy, first.FirstOperand,
                              first.SecondOperand, wrong, first.RightAnswer, 2500, true));
    EXPECT_EQ(summary(log.clicks[1]),
              std::make_tuple(Operation::Multiplication, Level::Easy, first.FirstOperand,
                              first.SecondOperand, first.RightAnswer, first.RightAnswer, 3000,
                              false));
    EXPECT_EQ(log.clicks[2].elapsedMs, 800);
    EXPECT_TRUE(log.clicks[2].firstClick);

    // Only a set's very first click marks where the set starts.
    EXPECT_EQ((std::vector<bool>{log.clicks[0].firstOfSet, log.clicks[1].firstOfSet,
                                 log.clicks[2].firstOfSet}),
              (std::vector<bool>{true, false, false}));

    // The lifetime counts go by click, not by question: two right clicks and one wrong one on two
    // questions.
    const history::ProgressBasis basis = session->progressBasis();
    EXPECT_EQ(std::make_tuple(basis.lifetimeRight, basis.lifetimeWrong, basis.questionChoice),
              std::make_tuple(2, 1, QuestionChoice::Levels));

    session->backToMenu();
    session->chooseOperation(Operation::Multiplication);
    session->chooseLevel(Level::Easy);
    session->answer(session->question().RightAnswer);
    EXPECT_TRUE(log.clicks.back().firstOfSet) << "a new set is marked again";
}

TEST_F(PracticeRecordingTest, WithTheOptionOnWeakFactsComeAndNoQuestionTwiceInASet) {
    typed.setQuestionChoice(QuestionChoice::WeakFacts);
    EXPECT_NE(folder.read("settings.ini").find("Weak Facts More Often=Yes\r\n"), std::string::npos);
    log.weak = {{7, 8, 1}, {6, 7, 1}, {9, 9, 2}, {3, 4, 3}};
    SeededRandom random(4);
    auto session = sessionOver(log, random);

    int weakAsked = 0;
    // Eight sets of ten questions make 80 requests to the log, one for each question. As no set
    // repeats a fact, the four weak ones can come up at most 32 times, so the bound of 20 asks for
    // well over half of that.
    for (int set = 0; set < 8; ++set) {
        const auto pairs = playSet(*session, Operation::Multiplication, Level::Easy);
        // A std::set drops duplicates, so equal sizes mean no pair came twice. Order matters here:
        // 7 x 8 and 8 x 7 count as different pairs.
        EXPECT_EQ(std::set(pairs.begin(), pairs.end()).size(), pairs.size()) << "set " << set;
        for (const auto& fact : log.weak) {
            weakAsked +=
                std::count(pairs.begin(), pairs.end(), std::make_pair(fact.left, fact.right));
        }
    }
    EXPECT_EQ(log.asked, 80);
    // Without the option four given facts of 81 would make about 4 of 80 questions; with it
    // each set asks most of them, once.
    EXPECT_GT(weakAsked, 20);
    EXPECT_EQ(session->progressBasis().questionChoice, QuestionChoice::WeakFacts);

    typed.setQuestionChoice(QuestionChoice::Levels);
    EXPECT_NE(folder.read("settings.ini").find("Weak Facts More Often=No\r\n"), std::string::npos);
    // The changed setting takes effect on the same session's next set, with no further request to
    // the log.
    playSet(*session, Operation::Multiplication, Level::Easy);
    EXPECT_EQ(log.asked, 80);
}

// Plays the GUI thread for a real history whose writes run on threads.
class HandedBack {
public:
    // The returned function holds a pointer to this object and may be called from worker threads,
    // so the object must outlive the tasks and the mutex guards the queue.
    ThreadTasks::HandBack handBack() {
        return [this](std::function<void()> done) {
            const std::lock_guard lock(m_mutex);
            m_done.push_back(std::move(done));
        };
    }
    void runAll() {
        std::vector<std::function<void()>> done;
        {
            // The queue is swapped out under the lock and run after its release, so a callback may
            // hand back more work without deadlocking; that work waits for the next call.
            const std::lock_guard lock(m_mutex);
            done.swap(m_done);
        }
        for (const auto& d : done) {
            d();
        }
    }

private:
    std::mutex m_mutex;
    std::vector<std::function<void()>> m_done;
};

class FixedWallClock final : public WallClock {
public:
    WallTime now() override { return {1'765'000'000'000, 20261216}; }
};

TEST_F(PracticeRecordingTest, AHistoryThatIsNoDatabaseLetsTheSetGoOnWithOneReport) {
    typed.setQuestionChoice(QuestionChoice::WeakFacts);
    // These 2048 bytes lack SQLite's file header, so SQLite refuses the file.
    folder.write("history.sqlite", std::string(2048, '#'));
    FixedWallClock clock;
    HandedBack handed;
    test::RecordingMessages messages;
    ThreadTasks tasks(handed.handBack());
    history::AnswerHistory history(history::historyFilePath(folder.withSeparator()), clock, tasks,
                                   messages);
    SeededRandom random(2);
    auto session = sessionOver(history, random);

    playSet(*session, Operation::Division, Level::Easy);
    // Waits for the threads first, so that what they hand back is already queued when runAll()
    // runs it here. The other way round, a late error report could be left in the queue.
    tasks.wait();
    handed.runAll();

    ASSERT_EQ(view.reports.size(), 1u);
    EXPECT_EQ(view.reports[0].right, "10");
    ASSERT_EQ(messages.errors.size(), 1u);
    EXPECT_NE(messages.errors[0].find("file is not a database"), std::string::npos);
}

// A plan's answers carry its id; with weak facts more often, the plan's weak facts come back,
// those of its pool only, and the set still repeats none of them.
TEST_F(PracticeRecordingTest, APlansSetRecordsItsPlanAndDrawsItsWeakFactsWithinItsPool) {
    typed.setQuestionChoice(QuestionChoice::WeakFacts);
    // 8 x 7 weakest; 3 x 4 lies outside the 7s.
    log.weak = {{8, 7, 1}, {3, 4, 1}};
    SeededRandom random(21);
    auto session = sessionOver(log, random);
    plans::PlanStore store(typed);
    // Only the plan's name is of interest here.
    class NamedPlanView final : public PlanView {
    public:
        void showPlanName(const std::string& name) override { shown = name; }
        void showTimeLeft(const std::string&) override {}
        void announce(const std::string&) override {}
        void takeTypedAnswers(bool) override {}
        void setTicking(bool) override {}
        void showSprintSummary(const SprintSummary&) override {}
        std::string shown;
    } planView;
    // Here plans are enabled on a session that has already started, which works as long as it
    // comes before startPlan().
    session->enablePlans({planView, store, ticks});
    plans::Plan plan;
    plan.id = 4;
    plan.name = "sevens";
    plan.operations = {Operation::Multiplication};
    plan.tables = {7};
    plan.setLength = 20;
    session->startPlan(plan);
    // A multiset keeps repeats, so count() can reveal a pair asked twice.
    std::multiset<std::pair<std::int32_t, std::int32_t>> asked;
    for (int i = 0; i < 20; ++i) {
        asked.insert({session->question().FirstOperand, session->question().SecondOperand});
        session->answer(session->question().RightAnswer);
        session->next();
    }
    // The pool takes 7 as either operand, so 8 x 7 belongs to it and comes once. The log offers 3
    // x 4 as weak too, but the session must pass over it.
    EXPECT_EQ(asked.count({8, 7}), 1u);
    EXPECT_EQ(asked.count({3, 4}), 0u);
    for (const auto& pair : asked) {
        EXPECT_EQ(asked.count(pair), 1u) << pair.first << " x " << pair.second;
    }
    // The plan ended with its twentieth question, which clears the name on the screen.
    EXPECT_EQ(planView.shown, "");
    // Each question asks through the plan's own request, none through the one by level.
    EXPECT_EQ(log.planAsked.size(), 20u);
    EXPECT_EQ(log.asked, 0);
    ASSERT_EQ(log.clicks.size(), 20u);
    EXPECT_EQ(log.clicks[0].plan, 4);
    EXPECT_EQ(log.clicks[0].operation, Operation::Multiplication);
    EXPECT_TRUE(log.clicks[0].firstOfSet);
}

} // namespace
} // namespace tabulon
