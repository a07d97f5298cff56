#include "learning/adaptive_scheduler.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace tabulon::learning {

namespace {

// The range a single question may aim at: a set must never pick a fact sure to fail, nor
// waste a question on one sure to succeed, to make up for a streak.
constexpr double kLowestAim = 0.3;
constexpr double kHighestAim = 0.97;
// Before any answer says otherwise, a learner who does not know a fact guesses among four.
constexpr double kGuessRight = 0.25;
constexpr double kGuessWeight = 4;
// The edge of what the learner knows: a fact whose chance a week from now is about this is one
// a question now can still keep; one far above is kept already, one far below would need many.
constexpr std::int64_t kEdgeAfter = 7 * 86400;
constexpr double kEdgeChance = 0.3;
// Among the facts whose chance of a right first click is this near the best for the aim, the
// one nearest the edge is asked.
constexpr double kAimSlack = 0.2;

} // namespace

AdaptiveScheduler::AdaptiveScheduler(std::vector<Fact> pool, double target, std::int32_t setSize)
    : m_pool(std::move(pool)), m_target(target) {
    if (m_pool.empty()) {
        throw std::invalid_argument("the pool of facts is empty");
    }
    if (setSize < 1) {
        throw std::invalid_argument("a set needs at least one question");
    }
    if (!(target >= kMinTarget && target <= kMaxTarget)) {
        throw std::invalid_argument("target " + std::to_string(target) + " is not 0.6 to 0.9");
    }
    m_maxNewPerSet =
        std::max<std::int32_t>(1, static_cast<std::int32_t>(std::lround((1 - target) * setSize)));
}

void AdaptiveScheduler::beginSet() {
    m_askedInSet.clear();
    m_newInSet = 0;
    m_askedCount = 0;
    m_rightCount = 0;
}

double AdaptiveScheduler::rightWithoutFluency() const {
    return (m_notFluentRight + kGuessRight * kGuessWeight) / (m_notFluent + kGuessWeight);
}

Fact AdaptiveScheduler::next(const LearnerModel& model, std::int64_t time) {
    if (m_askedInSet.size() >= m_pool.size()) {
        m_askedInSet.clear();
    }
    const double aim =
        std::clamp(m_target * (m_askedCount + 1) - m_rightCount, kLowestAim, kHighestAim);
    const double slowRight = rightWithoutFluency();
    struct Candidate {
        const Fact* fact;
        bool isNew;
        double offAim;
        double offEdge;
    };
    std::vector<Candidate> candidates;
    candidates.reserve(m_pool.size());
    for (const Fact& fact : m_pool) {
        if (m_askedInSet.contains(fact)) {
            continue;
        }
        const double fluent = model.chance(fact, time);
        const double right = fluent + (1 - fluent) * slowRight;
        const double weekOn = model.chance(fact, time + kEdgeAfter);
        candidates.push_back(
            {&fact, !model.hasSeen(fact), std::abs(right - aim), std::abs(weekOn - kEdgeChance)});
    }
    // New facts past the limit only when nothing else is left.
    const bool newAllowed =
        m_newInSet < m_maxNewPerSet || std::all_of(candidates.begin(), candidates.end(),
                                                   [](const Candidate& c) { return c.isNew; });
    double nearestAim = std::numeric_limits<double>::infinity();
    for (const Candidate& c : candidates) {
        if (newAllowed || !c.isNew) {
            nearestAim = std::min(nearestAim, c.offAim);
        }
    }
    const Candidate* best = nullptr;
    for (const Candidate& c : candidates) {
        if ((newAllowed || !c.isNew) && c.offAim <= nearestAim + kAimSlack &&
            (best == nullptr || c.offEdge < best->offEdge)) {
            best = &c;
        }
    }
    m_askedInSet.insert(*best->fact);
    m_newInSet += best->isNew ? 1 : 0;
    return *best->fact;
}

void AdaptiveScheduler::answered(const Showing& showing) {
    ++m_askedCount;
    m_rightCount += showing.right ? 1 : 0;
    if (gradeOf(showing) != Grade::Good) {
        ++m_notFluent;
        m_notFluentRight += showing.right ? 1 : 0;
    }
}

} // namespace tabulon::learning
