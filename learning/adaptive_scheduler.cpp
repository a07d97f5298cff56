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
// The share of slow right answers is followed over about the last hundred questions.
constexpr double kSlowRightSmoothing = 0.01;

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

Fact AdaptiveScheduler::next(const LearnerModel& model, std::int64_t time) {
    if (m_askedInSet.size() >= m_pool.size()) {
        m_askedInSet.clear();
    }
    const double aim =
        std::clamp(m_target * (m_askedCount + 1) - m_rightCount, kLowestAim, kHighestAim);
    const Fact* best = nullptr;
    double bestDistance = std::numeric_limits<double>::infinity();
    bool bestIsNew = false;
    double bestChance = 0;
    // Two passes: the second lets in new facts past the limit when nothing else is left.
    for (int pass = 0; pass < 2 && best == nullptr; ++pass) {
        for (const Fact& fact : m_pool) {
            if (m_askedInSet.contains(fact)) {
                continue;
            }
            const double chance = model.chance(fact, time);
            const bool isNew = !model.hasSeen(fact) && chance < m_target;
            if (pass == 0 && isNew && m_newInSet >= m_maxNewPerSet) {
                continue;
            }
            const double distance = std::abs(std::min(1.0, chance + m_slowRightShare) - aim);
            if (distance < bestDistance) {
                best = &fact;
                bestDistance = distance;
                bestIsNew = isNew;
                bestChance = chance;
            }
        }
    }
    m_askedInSet.insert(*best);
    m_newInSet += bestIsNew ? 1 : 0;
    m_lastChance = bestChance;
    return *best;
}

void AdaptiveScheduler::answered(bool rightFirstTry) {
    ++m_askedCount;
    m_rightCount += rightFirstTry ? 1 : 0;
    const double surplus = (rightFirstTry ? 1.0 : 0.0) - m_lastChance;
    m_slowRightShare += kSlowRightSmoothing * (surplus - m_slowRightShare);
}

} // namespace tabulon::learning
