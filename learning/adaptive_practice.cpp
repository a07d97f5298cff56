#include "learning/adaptive_practice.h"

namespace tabulon::learning {

namespace {

constexpr std::int64_t kLookAhead = 365 * 86400;
// A due time to the minute is all a learner reads.
constexpr std::int64_t kDueWithin = 60;

} // namespace

AdaptivePractice::AdaptivePractice(std::vector<Fact> pool, double target, std::int32_t setSize,
                                   LearnerModel model)
    : m_target(target), m_model(std::move(model)), m_scheduler(std::move(pool), target, setSize) {}

void AdaptivePractice::answered(const Showing& showing) {
    m_model.observe(showing);
    m_scheduler.answered(showing);
}

// The chance only falls with time, so the moment it crosses the target is found by halving.
std::optional<std::int64_t> AdaptivePractice::nextDue(const Fact& fact, std::int64_t time) const {
    if (m_model.chance(fact, time) < m_target) {
        return time;
    }
    std::int64_t above = time;
    std::int64_t below = time + kLookAhead;
    if (m_model.chance(fact, below) >= m_target) {
        return std::nullopt;
    }
    while (below - above > kDueWithin) {
        const std::int64_t middle = above + (below - above) / 2;
        (m_model.chance(fact, middle) < m_target ? below : above) = middle;
    }
    return below;
}

} // namespace tabulon::learning
