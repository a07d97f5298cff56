#pragma once

#include "learning/adaptive_scheduler.h"
#include "learning/learner_model.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace tabulon::learning {

// Adaptive practice over one pool: the learner model fed with every first click, and the
// scheduler that picks each question of a set from it. The program and the simulation both
// practise through this.
class AdaptivePractice {
public:
    static constexpr double kDefaultTarget = 0.8;

    // Throws as AdaptiveScheduler does.
    AdaptivePractice(std::vector<Fact> pool, double target, std::int32_t setSize,
                     LearnerModel model = {});

    // A showing from before, in the order of their times.
    void remember(const Showing& showing) { m_model.observe(showing); }
    // A model that knows more, in the middle of a set as well.
    void replaceModel(LearnerModel model) { m_model = std::move(model); }

    void beginSet() { m_scheduler.beginSet(); }
    Fact next(std::int64_t time) { return m_scheduler.next(m_model, time); }
    // The first click on the question `next` gave last.
    void answered(const Showing& showing);

    double chance(const Fact& fact, std::int64_t time) const { return m_model.chance(fact, time); }
    std::int64_t showings() const { return m_model.showings(); }
    // When the fact's chance falls below the target: `time` when it is below already, no value
    // when it stays above for a year.
    std::optional<std::int64_t> nextDue(const Fact& fact, std::int64_t time) const;

private:
    double m_target;
    LearnerModel m_model;
    AdaptiveScheduler m_scheduler;
};

} // namespace tabulon::learning
