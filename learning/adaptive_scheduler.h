#pragma once

#include "learning/fact.h"
#include "learning/learner_model.h"

#include <cstdint>
#include <set>
#include <vector>

namespace tabulon::learning {

// Picks the next question of a set from a pool, so that the set's first-click success stays
// near a target: each question is the fact whose chance of a right first click best makes up
// for the set's results so far. That chance is the model's chance of a fluent answer plus, for
// the rest, the share of this learner's answers that were right at the first click without
// being fluent. Facts come back when their chance has fallen, which spaces them across days as
// their memory grows; at most (1 - target) of a set are new facts; no fact repeats within a set
// while the pool has others.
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
    void answered(const Showing& showing);

private:
    double rightWithoutFluency() const;

    std::vector<Fact> m_pool;
    double m_target;
    std::int32_t m_maxNewPerSet;

    std::set<Fact> m_askedInSet;
    std::int32_t m_newInSet = 0;
    std::int32_t m_askedCount = 0;
    std::int32_t m_rightCount = 0;
    // First clicks that were not fluent, and how many of them were right nonetheless.
    std::int32_t m_notFluent = 0;
    std::int32_t m_notFluentRight = 0;
};

} // namespace tabulon::learning
