#include "learning/learner_model.h"

namespace tabulon::learning {

void LearnerModel::observe(const Showing& showing) {
    const Grade grade = gradeOf(showing);
    const auto known = m_memories.find(showing.fact);
    if (known == m_memories.end()) {
        m_prior.add(showing.fact, grade == Grade::Good);
        m_memories.emplace(showing.fact, firstMemory(grade, showing.time));
    } else {
        known->second = nextMemory(known->second, grade, showing.time);
    }
}

double LearnerModel::chance(const Fact& fact, std::int64_t time) const {
    const auto known = m_memories.find(fact);
    return known == m_memories.end() ? m_prior.chance(fact) : retrievability(known->second, time);
}

} // namespace tabulon::learning
