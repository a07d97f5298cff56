#pragma once

#include "learning/fact.h"
#include "learning/learner_model.h"

#include <cstdint>
#include <set>
#include <vector>

namespace tabulon::learning {

// Picks the next question of a set from a pool, so that the set's first-click success stays
// near a target: each question is the fact whose predicted chance best makes up for the set's
// results so far. Facts come back when their chance has fallen towards the target, which
// spaces them across days as their memory grows; at most (1 - target) of a set are new facts
// the learner is not expected to know; no fact repeats within a set while the pool has others.
class AdaptiveScheduler {
public:
    static constexpr double kMinTarget = 0.6;
    static constexpr double kMaxTarget = 0.9;

    // Throws std::invalid_argument for an empty pool, a set of no questions or a target outside
    // 0.6 to 0.9.
    AdaptiveScheduler(std::vector<Fact> pool, double target, std::int32_t setSize);

    void beginSet();
    Fact next(const LearnerModel& model, std::int64_t time);
    // The first click on the question `next` gave last.
    void answered(bool rightFirstTry);

private:
    std::vector<Fact> m_pool;
    double m_target;
    std::int32_t m_maxNewPerSet;

    std::set<Fact> m_askedInSet;
    std::int32_t m_newInSet = 0;
    std::int32_t m_askedCount = 0;
    std::int32_t m_rightCount = 0;
    // How much more often the learner is right at the first click than fluent, which the
    // model predicts; followed across sets.
    double m_slowRightShare = 0;
    double m_lastChance = 0;
};

} // namespace tabulon::learning
