/*
 * Plays whole practice sets against the scheduler with a simulated learner and checks which facts
 * it picks. playSet runs the loop: beginSet once, then for each question next, the learner's
 * verdict, and the same showing handed to the model and to the scheduler. Each test keeps one
 * model across its sets, so later picks can rest on earlier answers. The learner has no chance in
 * it: the sum of a fact's two numbers decides whether the answer is right.
 */
#include "learning/adaptive_scheduler.h"
#include "practice/level_pool.h"

#include <gtest/gtest.h>
#include <set>
#include <stdexcept>

namespace tabulon::learning {
namespace {

constexpr std::int64_t kScheduleDay = 86400;

std::vector<Fact> poolOf(Operation operation, Level level) {
    std::vector<Fact> pool;
    for (const auto& [first, second] : levelPool(operation, level)) {
        pool.push_back({operation, first, second});
    }
    return pool;
}

// A learner who knows the facts whose sum is below `knownBelow`, at once and for good, and no
// other, so that the chance of a set is the scheduler's to choose.
bool knows(const Fact& fact, std::int32_t knownBelow) {
    // With knownBelow 11, 5 and 5 are known (10) and 5 and 6 are not (11).
    return fact.first + fact.second < knownBelow;
}

struct SetRun {
    std::vector<Fact> asked;
    std::int32_t right = 0;
};

SetRun playSet(AdaptiveScheduler& scheduler, LearnerModel& model, std::int64_t start,
               std::int32_t setSize, std::int32_t knownBelow) {
    SetRun run;
    scheduler.beginSet();
    for (std::int32_t i = 0; i < setSize; ++i) {
        // Questions come 10 s apart, so a set of ten spans 90 s and ends long before the next one
        // starts, half a day or a day later. The model thus sees times that only go up.
        const std::int64_t time = start + i * 10;
        const Fact fact = scheduler.next(model, time);
        const bool right = knows(fact, knownBelow);
        const Showing showing{fact, time, right, right ? 1200 : 4000};
        model.observe(showing);
        scheduler.answered(showing);
        run.asked.push_back(fact);
        run.right += right ? 1 : 0;
    }
    return run;
}

TEST(AdaptiveScheduler, KeepsToThePoolAndNeverRepeatsWithinASet) {
    const std::vector<Fact> pool = poolOf(Operation::Division, Level::Easy);
    const std::set<Fact> inPool(pool.begin(), pool.end());
    AdaptiveScheduler scheduler(pool, 0.8, 10);
    LearnerModel model;
    for (int day = 0; day < 20; ++day) {
        const SetRun run = playSet(scheduler, model, day * kScheduleDay, 10, 10);
        // The set drops duplicates, so equal sizes mean that no fact was asked twice.
        const std::set<Fact> distinct(run.asked.begin(), run.asked.end());
        EXPECT_EQ(distinct.size(), run.asked.size()) << "day " << day;
        for (const Fact& fact : run.asked) {
            EXPECT_TRUE(inPool.contains(fact)) << fact.first << " / " << fact.second;
        }
    }
}

TEST(AdaptiveScheduler, RepeatsOnlyOnceThePoolIsUsedUp) {
    const std::vector<Fact> pool = {
        {Operation::Addition, 1, 1}, {Operation::Addition, 2, 1}, {Operation::Addition, 3, 1}};
    AdaptiveScheduler scheduler(pool, 0.8, 10);
    LearnerModel model;
    const SetRun run = playSet(scheduler, model, 0, 7, 100);
    // Walks over whole rounds of three, the size of the pool. Seven questions give the rounds 0 to
    // 2 and 3 to 5; the seventh begins a round that isn't complete and is left out.
    for (std::size_t start = 0; start + 3 <= run.asked.size(); start += 3) {
        const std::set<Fact> round(run.asked.begin() + static_cast<std::ptrdiff_t>(start),
                                   run.asked.begin() + static_cast<std::ptrdiff_t>(start + 3));
        EXPECT_EQ(round.size(), 3u) << "from question " << start + 1;
    }
}

// A learner who knows half the facts of the tables: the scheduler mixes known and unknown ones
// so that the sets end near the target, whatever the target.
TEST(AdaptiveScheduler, HoldsTheSetsNearTheTarget) {
    for (const double target : {0.6, 0.7, 0.8, 0.9}) {
        AdaptiveScheduler scheduler(poolOf(Operation::Multiplication, Level::Easy), target, 10);
        LearnerModel model;
        std::int32_t right = 0;
        std::int32_t asked = 0;
        for (int set = 0; set < 40; ++set) {
            const SetRun run = playSet(scheduler, model, set * kScheduleDay / 2, 10, 11);
            // The first three sets, in which the model still knows little, don't count. The other
            // 37 give 370 answers, so for a target of 0.8 between 278 and 314 must be right.
            if (set >= 3) {
                right += run.right;
                asked += 10;
            }
        }
        EXPECT_NEAR(static_cast<double>(right) / asked, target, 0.05) << "target " << target;
    }
}

TEST(AdaptiveScheduler, LetsInFewNewFactsAmongKnownOnes) {
    AdaptiveScheduler scheduler(poolOf(Operation::Multiplication, Level::Easy), 0.8, 10);
    LearnerModel model;
    std::set<Fact> seen;
    for (int set = 0; set < 10; ++set) {
        const SetRun run = playSet(scheduler, model, set * kScheduleDay, 10, 0);
        std::int32_t fresh = 0;
        for (const Fact& fact : run.asked) {
            // insert reports true only for a fact that no earlier question has asked.
            fresh += seen.insert(fact).second ? 1 : 0;
        }
        // In the first set nothing has been seen yet, so the limit can't hold there.
        if (set > 0) {
            EXPECT_LE(fresh, 2) << "set " << set + 1;
        }
    }
}

TEST(AdaptiveScheduler, RefusesWhatCannotBeScheduled) {
    EXPECT_THROW(AdaptiveScheduler({}, 0.8, 10), std::invalid_argument);
    EXPECT_THROW(AdaptiveScheduler(poolOf(Operation::Addition, Level::Easy), 0.8, 0),
                 std::invalid_argument);
    // 0.59 and 0.91 lie just outside the range from 0.6 to 0.9, whose two ends the target test
    // uses.
    EXPECT_THROW(AdaptiveScheduler(poolOf(Operation::Addition, Level::Easy), 0.59, 10),
                 std::invalid_argument);
    EXPECT_THROW(AdaptiveScheduler(poolOf(Operation::Addition, Level::Easy), 0.91, 10),
                 std::invalid_argument);
}

} // namespace
} // namespace tabulon::learning
