#include "learning/adaptive_chooser.h"
#include "learning/fact_outlook.h"
#include "platform/wall_clock.h"
#include "practice/question_generator.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <set>

namespace tabulon::learning {
namespace {

constexpr std::int64_t kDayMs = 86'400'000;
constexpr std::int64_t kNowMs = 1'800'000'000'000;

// A history whose reads answer only when the test says, as a slow disk would.
class GatedHistory final : public history::AnswerLog {
public:
    using Use = std::function<void(std::optional<history::PoolClicks>)>;

    void record(const history::AnswerClick&) override {}
    std::vector<history::WeakFact> weakFacts(Operation, Level) override { return {}; }
    std::vector<history::WeakFact> planWeakFacts(Operation) override { return {}; }
    void readFirstClicks(Use use, std::function<void()> done) override {
        reads.emplace_back(std::move(use), std::move(done));
    }
    // Answers a read as its thread and then the GUI thread would.
    void answer(std::size_t read, std::optional<history::PoolClicks> pools) {
        auto& [use, done] = reads.at(read);
        use(std::move(pools));
        done();
    }
    std::vector<std::pair<Use, std::function<void()>>> reads;
};

class SteppingClock final : public WallClock {
public:
    WallTime now() override { return {ms += 5000, 0}; }
    std::int64_t ms = kNowMs;
};

// A learner who answered 2 x 3 fluently on each of the last five days and missed 7 x 8 each
// time: with both in the history, the chooser asks 7 x 8 long before 2 x 3.
std::vector<history::FirstClick> pastWeek() {
    std::vector<history::FirstClick> clicks;
    for (std::int64_t day = 5; day >= 1; --day) {
        clicks.push_back({2, 3, kNowMs - day * kDayMs, true, 1200});
        clicks.push_back({7, 8, kNowMs - day * kDayMs + 60'000, false, 6000});
    }
    return clicks;
}

history::PoolClicks timesTables(std::vector<history::FirstClick> clicks) {
    return {{{Operation::Multiplication, Level::Easy}, std::move(clicks)}};
}

class AdaptiveChooserTest : public ::testing::Test {
protected:
    // Answers `count` questions of the set under way, every third wrong and slow, and checks
    // that they keep to the pool and don't repeat.
    void play(int count) {
        for (int i = 0; i < count; ++i) {
            const auto [left, right] = chooser.next();
            EXPECT_TRUE(isAskablePair(Operation::Multiplication, Level::Easy, left, right));
            EXPECT_TRUE(askedInSet.insert({left, right}).second) << left << " x " << right;
            const bool correct = i % 3 != 2;
            const std::int32_t ms = correct ? 1400 : 5200;
            chooser.firstClick(correct, ms);
            played.push_back(
                {{Operation::Multiplication, left, right}, clock.ms / 1000, correct, ms});
        }
    }
    void beginSet() {
        askedInSet.clear();
        chooser.beginSet(Operation::Multiplication, Level::Easy);
    }
    std::int64_t showings() { return chooser.showings(Operation::Multiplication, Level::Easy); }
    // Just after the history came, the chooser's model is the one built from `stored` and then
    // the clicks played since, to the last bit. (Later the two part: the fit is refreshed lazily,
    // as the model is asked.)
    void expectModelOf(const std::vector<history::FirstClick>& stored,
                       const std::vector<Showing>& since) {
        AdaptivePractice whole = practiceFrom(Operation::Multiplication, Level::Easy, stored);
        for (const Showing& showing : since) {
            whole.remember(showing);
        }
        const std::int64_t later = clock.ms / 1000 + 3600;
        for (const Fact& fact : factsOf(Operation::Multiplication, Level::Easy)) {
            EXPECT_EQ(chooser.chance(Operation::Multiplication, Level::Easy, fact, later),
                      whole.chance(fact, later))
                << fact.first << " x " << fact.second;
        }
    }

    GatedHistory history;
    SteppingClock clock;
    AdaptiveChooser chooser{history, clock};
    std::set<std::pair<std::int32_t, std::int32_t>> askedInSet;
    std::vector<Showing> played;
};

TEST_F(AdaptiveChooserTest, ReadsTheHistoryOnceAndKeepsTheModelWithEveryClickOfTheSets) {
    chooser.prepare();
    history.answer(0, timesTables(pastWeek()));
    for (int set = 0; set < 3; ++set) {
        beginSet();
        play(10);
        EXPECT_TRUE(askedInSet.contains({7, 8})) << "set " << set;
    }
    EXPECT_EQ(history.reads.size(), 1u) << "the sets' clicks need no second read";
    EXPECT_EQ(showings(), 10 + 30);
}

TEST_F(AdaptiveChooserTest, ASetStartsBeforeTheHistoryIsReadAndTakesItInWhenItComes) {
    beginSet();
    ASSERT_EQ(history.reads.size(), 1u);
    play(4);
    EXPECT_EQ(showings(), 4);

    history.answer(0, timesTables(pastWeek()));
    expectModelOf(pastWeek(), played);
    play(6);
    EXPECT_EQ(askedInSet.size(), 10u) << "the set goes on where it was";
    EXPECT_EQ(showings(), 10 + 10);
}

TEST_F(AdaptiveChooserTest, AHistoryThatCantBeReadIsAskedAgainAndNoClickIsLost) {
    beginSet();
    play(10);
    history.answer(0, std::nullopt);
    EXPECT_EQ(showings(), 10);

    // The next read sees the first set stored, and the second set's clicks come after it.
    beginSet();
    ASSERT_EQ(history.reads.size(), 2u);
    std::vector<history::FirstClick> stored = pastWeek();
    for (const Showing& showing : played) {
        stored.push_back({showing.fact.first, showing.fact.second,
                          showing.time * 1000 + showing.responseMs, showing.right,
                          showing.responseMs});
    }
    played.clear();
    play(3);
    history.answer(1, timesTables(stored));
    expectModelOf(stored, played);
}

TEST_F(AdaptiveChooserTest, AReadAskedBeforeAdaptivePracticeWasLeftIsDropped) {
    chooser.prepare();
    chooser.release();
    chooser.prepare();
    history.answer(1, history::PoolClicks{});
    history.answer(0, timesTables(pastWeek()));
    beginSet();
    EXPECT_EQ(history.reads.size(), 2u);
    EXPECT_EQ(showings(), 0);
}

TEST(FactOutlook, SaysForEachFactOfTheGridItsChanceAndWhenItIsDue) {
    history::ProgressReport report;
    report.multiplicationClicks = pastWeek();
    const std::int64_t now = kNowMs / 1000;
    addOutlooks(report, now);
    ASSERT_EQ(report.outlooks.size(), 81u + 23u);
    EXPECT_EQ(report.outlookAt, now);
    const auto find = [&](std::int32_t left, std::int32_t right) {
        for (const auto& outlook : report.outlooks) {
            if (outlook.operation == Operation::Multiplication && outlook.left == left &&
                outlook.right == right) {
                return outlook;
            }
        }
        return history::FactOutlook{};
    };
    const history::FactOutlook known = find(2, 3);
    const history::FactOutlook missed = find(7, 8);
    EXPECT_GT(known.chance, missed.chance + 0.3);
    ASSERT_TRUE(missed.dueAt.has_value());
    EXPECT_EQ(*missed.dueAt, now);
    if (known.dueAt) {
        EXPECT_GT(*known.dueAt, now);
    }
}

} // namespace
} // namespace tabulon::learning
