#include "learning/learner_model.h"

#include <cmath>

namespace tabulon::learning {

namespace {

// The weights with which the model says what FSRS-5 says: the retrievability alone.
constexpr std::size_t kRetrievabilityWeight = 6;

LogisticFit::Features fsrsAlone() {
    LogisticFit::Features centre{};
    centre[kRetrievabilityWeight] = 1;
    return centre;
}

// Facts whose answer needs no work: times or divided by one, plus or minus one, a number
// divided by itself.
bool isIdentity(const Fact& fact) {
    if (fact.operation == Operation::Division) {
        return fact.second == 1 || fact.first == fact.second;
    }
    return fact.first == 1 || fact.second == 1;
}

// The score of Maris & van der Maas (2012): (2 right - 1) times the share of the 3 s left, so
// that a fast answer counts most, right or wrong, and one at the limit counts nothing.
double speedScore(const Showing& showing) {
    const double left = 1 - std::min<double>(showing.responseMs, kFluentWithinMs) / kFluentWithinMs;
    return (showing.right ? 1 : -1) * left;
}

// Response times are about log-normal (van der Linden 2006): the speed of a right answer is
// the negative log of its time in seconds, a wrong one has none. A time under 0.1 s is no
// reading of the question.
double logSpeed(const Showing& showing) {
    constexpr double kFastestMs = 100;
    if (!showing.right) {
        return 0;
    }
    return -std::log(std::max<double>(showing.responseMs, kFastestMs) / 1000);
}

} // namespace

LearnerModel::LearnerModel() : m_fit(fsrsAlone()) {}

LogisticFit::Features LearnerModel::featuresAt(const Fact& fact, std::int64_t time) const {
    // The problem-size effect: harder as the operands grow; 198 is the largest sum of any level.
    const double size = std::log(fact.first + fact.second) / std::log(198.0);
    LogisticFit::Features x{1.0, isIdentity(fact) ? 1.0 : 0.0,
                            fact.first == fact.second ? 1.0 : 0.0,
                            fact.first == 10 || fact.second == 10 ? 1.0 : 0.0, size};
    const auto known = m_facts.find(fact);
    if (known != m_facts.end()) {
        const FactMemory& m = known->second;
        x[5] = 1;
        x[kRetrievabilityWeight] = logit(retrievability(m.memory, time));
        x[7] = std::log1p(m.fluent);
        x[8] = std::log1p(m.missed);
        x[9] = m.lastScore;
        x[11] = m.lastLogSpeed;
        x[10] = m.scoreSum / (m.fluent + m.missed);
    }
    return x;
}

void LearnerModel::observe(const Showing& showing) {
    const Grade grade = gradeOf(showing);
    m_fit.add(featuresAt(showing.fact, showing.time), grade == Grade::Good);
    const auto known = m_facts.find(showing.fact);
    const double score = speedScore(showing);
    if (known == m_facts.end()) {
        m_facts.emplace(showing.fact,
                        FactMemory{firstMemory(grade, showing.time), grade == Grade::Good ? 1 : 0,
                                   grade == Grade::Good ? 0 : 1, score, score, logSpeed(showing)});
        return;
    }
    FactMemory& m = known->second;
    m.memory = nextMemory(m.memory, grade, showing.time);
    (grade == Grade::Good ? m.fluent : m.missed) += 1;
    m.lastScore = score;
    m.lastLogSpeed = logSpeed(showing);
    m.scoreSum += score;
}

std::int64_t LearnerModel::showings() const {
    std::int64_t count = 0;
    for (const auto& [fact, memory] : m_facts) {
        count += memory.fluent + memory.missed;
    }
    return count;
}

double LearnerModel::chance(const Fact& fact, std::int64_t time) const {
    return m_fit.chance(featuresAt(fact, time));
}

} // namespace tabulon::learning
