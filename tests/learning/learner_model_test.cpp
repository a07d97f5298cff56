/*
 * Feeds made-up histories to the learner model through observe and compares the chances it then
 * gives. The tests cover the order of outcomes for one fact, what carries over to other facts, and
 * the model's predictions measured against plain FSRS-5 figures. The logistic fit is also tested
 * alone, with a single feature. Within a history the showings go in by rising time.
 */
#include "learning/fsrs_memory.h"
#include "learning/learner_model.h"
#include "learning/logistic_fit.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace tabulon::learning {
namespace {

constexpr std::int64_t kModelDay = 86400;
constexpr Fact kSevenTimesEight{Operation::Multiplication, 7, 8};

// Starts from an empty model each time, so the two histories of a row can't influence each other.
LearnerModel modelAfter(const std::vector<Showing>& showings) {
    LearnerModel model;
    for (const Showing& showing : showings) {
        model.observe(showing);
    }
    return model;
}

// Each row: two histories of 7 x 8 and the moments at which the first must be the likelier.
TEST(LearnerModel, UpdatesEachShowingByItsOutcomeAndItsTime) {
    struct Row {
        const char* name;
        std::vector<Showing> likelier;
        std::int64_t likelierAt;
        std::vector<Showing> lessLikely;
        std::int64_t lessLikelyAt;
    };
    const Showing fluent{kSevenTimesEight, 0, true, 1500};
    // The last row asks at different moments to make the waits alike: day 26 is 20 days after the
    // spaced history's last showing, and day 20 is just under 20 days after the massed one's.
    const Row rows[] = {
        {"the chance falls with time", {fluent}, kModelDay, {fluent}, 10 * kModelDay},
        {"a fluent answer beats a slow one",
         {fluent},
         kModelDay,
         {{kSevenTimesEight, 0, true, 6000}},
         kModelDay},
        {"a slow right answer beats a wrong one",
         {{kSevenTimesEight, 0, true, 6000}},
         kModelDay,
         {{kSevenTimesEight, 0, false, 1500}},
         kModelDay},
        {"a lapse after successes costs",
         {fluent, {kSevenTimesEight, 2 * kModelDay, true, 1500}},
         3 * kModelDay,
         {fluent, {kSevenTimesEight, 2 * kModelDay, false, 1500}},
         3 * kModelDay},
        {"spaced successes last longer than massed ones",
         {fluent,
          {kSevenTimesEight, 3 * kModelDay, true, 1500},
          {kSevenTimesEight, 6 * kModelDay, true, 1500}},
         26 * kModelDay,
         {fluent, {kSevenTimesEight, 60, true, 1500}, {kSevenTimesEight, 120, true, 1500}},
         20 * kModelDay},
    };
    for (const Row& row : rows) {
        const double likelier = modelAfter(row.likelier).chance(kSevenTimesEight, row.likelierAt);
        const double lessLikely =
            modelAfter(row.lessLikely).chance(kSevenTimesEight, row.lessLikelyAt);
        // The margin of 0.05 keeps a mere rounding difference from passing as an effect.
        EXPECT_GT(likelier, lessLikely + 0.05) << row.name;
    }
}

TEST(LearnerModel, AnUnseenFactFollowsWhatTheOthersSaid) {
    LearnerModel model;
    const Fact unseenOne{Operation::Multiplication, 1, 9};
    const Fact unseenHard{Operation::Multiplication, 8, 9};
    EXPECT_DOUBLE_EQ(model.chance(unseenOne, 0), 0.5);
    EXPECT_FALSE(model.hasSeen(unseenOne));
    // Times one fluent, everything else missed.
    for (std::int32_t n = 2; n <= 9; ++n) {
        model.observe({{Operation::Multiplication, 1, n}, n, true, 900});
        model.observe({{Operation::Multiplication, n, 1}, n, true, 900});
        model.observe({{Operation::Multiplication, n, 7}, n, false, 5000});
    }
    EXPECT_GT(model.chance(unseenOne, 100), 0.8);
    // 8 x 9 is in none of the showings. Facts with an 8 or a 9 were right four times (with 1) and
    // wrong twice (with 7), so a plain share of right answers, 4 in 6, would not bring the chance
    // below 0.4.
    EXPECT_LT(model.chance(unseenHard, 100), 0.4);
    EXPECT_TRUE(model.hasSeen({Operation::Multiplication, 1, 2}));
}

// A learner whose answers FSRS-5 gets wrong: it forgets a fact within hours. The fitted model
// learns it from the showings and predicts the next ones better than FSRS-5 alone.
TEST(LearnerModel, LearnsHowFastThisLearnerForgets) {
    LearnerModel model;
    double fittedLoss = 0;
    double fsrsLoss = 0;
    std::int32_t counted = 0;
    for (std::int32_t day = 0; day < 20; ++day) {
        for (std::int32_t n = 2; n <= 9; ++n) {
            const Fact fact{Operation::Multiplication, n, 7};
            const std::int64_t time = day * kModelDay + n * 60;
            // Facts with an odd n are missed every day; those with an even n are right on even
            // days and missed on odd ones.
            const bool fluent = day % 2 == 0 && n % 2 == 0;
            // Only days 10 to 19 are scored, 80 predictions in all; the days before serve to teach
            // the model.
            if (day >= 10 && model.hasSeen(fact)) {
                // The chance is read before observe gets this showing, so it is a prediction and
                // not a look back.
                const double p = model.chance(fact, time);
                fittedLoss -= std::log(fluent ? p : 1 - p);
                // One day after a first Good the chance is about 0.965, the same for each showing.
                // A miss then costs 3.35 and a right answer 0.04; with 60 misses in 80 the mean is
                // about 2.52, so the fitted mean must stay below about 1.77.
                const double q = retrievability(firstMemory(Grade::Good, time - kModelDay), time);
                fsrsLoss -= std::log(fluent ? q : 1 - q);
                ++counted;
            }
            model.observe({fact, time, fluent, fluent ? 1200 : 5000});
        }
    }
    ASSERT_GT(counted, 0);
    EXPECT_LT(fittedLoss / counted, 0.7 * fsrsLoss / counted);
}

TEST(LogisticFit, FindsTheShareOfOutcomes) {
    LogisticFit::Features centre{};
    LogisticFit fit(centre);
    LogisticFit::Features bias{};
    bias[0] = 1;
    EXPECT_DOUBLE_EQ(fit.chance(bias), 0.5);
    for (int i = 0; i < 1000; ++i) {
        // Each fifth outcome is wrong, which makes 800 right in 1000 and a share of 0.8.
        fit.add(bias, i % 5 != 0);
    }
    EXPECT_NEAR(fit.chance(bias), 0.8, 0.005);
}

} // namespace
} // namespace tabulon::learning
