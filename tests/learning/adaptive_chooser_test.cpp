#include "learning/adaptive_chooser.h"
#include "learning/fact_outlook.h"
#include "platform/wall_clock.h"
#include "practice/question_generator.h"

#include <gtest/gtest.h>
#include <set>

namespace tabulon::learning {
namespace {

constexpr std::int64_t kDayMs = 86'400'000;
constexpr std::int64_t kNowMs = 1'800'000'000'000;

class ScriptedHistory final : public history::AnswerLog {
public:
    void record(const history::AnswerClick&) override {}
    std::vector<history::WeakFact> weakFacts(Operation, Level) override { return {}; }
    std::vector<history::WeakFact> planWeakFacts(Operation) override { return {}; }
    std::vector<history::FirstClick> firstClicks(Operation operation, Level level) override {
        asked.emplace_back(operation, level);
        return clicks;
    }
    std::vector<history::FirstClick> clicks;
    std::vector<std::pair<Operation, Level>> asked;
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

TEST(AdaptiveChooser, BuildsTheModelFromTheHistoryAtEachSetAndKeepsToThePool) {
    ScriptedHistory history;
    history.clicks = pastWeek();
    SteppingClock clock;
    AdaptiveChooser chooser(history, clock);
    for (int set = 0; set < 3; ++set) {
        chooser.beginSet(Operation::Multiplication, Level::Easy);
        std::set<std::pair<std::int32_t, std::int32_t>> asked;
        for (int i = 0; i < 10; ++i) {
            const auto fact = chooser.next();
            EXPECT_TRUE(
                isAskablePair(Operation::Multiplication, Level::Easy, fact.first, fact.second));
            EXPECT_TRUE(asked.insert(fact).second) << "set " << set << ", question " << i;
            chooser.firstClick(true, 1500);
        }
        EXPECT_TRUE(asked.contains({7, 8})) << "set " << set;
    }
    EXPECT_EQ(history.asked.size(), 3u);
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
