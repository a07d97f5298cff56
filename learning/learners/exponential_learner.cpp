// A simulated learner whose memory of a fact fades exponentially, with a half-life that each
// recall multiplies and each failure cuts, faster for easy facts: the model of Ebbinghaus as
// half-life regression writes it (Settles & Meeder 2016), with no spacing effect.
#include "learning/learners/fact_difficulty.h"
#include "learning/learners/learner_loop.h"

#include <cmath>
#include <iostream>
#include <map>
#include <tuple>

namespace tabulon::learners {

namespace {

constexpr double kDay = 86400;
// A fact met for the first time lasts a quarter of a day for a middling fact.
constexpr double kFirstHalfLifeDays = 0.25;
// A recall doubles the half-life of a middling fact; a failure halves it.
constexpr double kRecallGrowth = 2.0;
constexpr double kFailureCut = 0.5;
// Facts known before practice are remembered for months.
constexpr double kKnownHalfLifeDays = 90;
constexpr double kRecallBaseMs = 900;
constexpr double kRecallSlowdownMs = 1200;

class ExponentialMemory final : public Memory {
public:
    void begin(std::mt19937_64& random) override {
        m_facts.clear();
        m_traits.begin(random);
    }

    double recallChance(const FactKey& fact, double time) const override {
        const Trace trace = traceOf(fact);
        if (trace.halfLifeDays <= 0) {
            return 0;
        }
        return std::exp2(-std::max(0.0, time - trace.last) / kDay / trace.halfLifeDays);
    }

    double recallMs(const FactKey& fact, double time) const override {
        const double p = recallChance(fact, time);
        return (kRecallBaseMs + kRecallSlowdownMs * (1 - p)) *
               std::exp(0.15 * factDifficulty(fact));
    }

    void encounter(const FactKey& fact, double time, bool recalled) override {
        Trace trace = traceOf(fact);
        const double ease = std::exp(-0.5 * factDifficulty(fact) + 0.3 * m_traits.ability);
        if (trace.halfLifeDays <= 0) {
            trace.halfLifeDays = kFirstHalfLifeDays * ease;
        } else if (recalled) {
            trace.halfLifeDays *= 1 + (kRecallGrowth - 1) * ease;
        } else {
            trace.halfLifeDays =
                std::max(kFirstHalfLifeDays * ease, trace.halfLifeDays * kFailureCut);
        }
        trace.last = time;
        m_facts[keyOf(fact)] = trace;
    }

private:
    struct Trace {
        double halfLifeDays = 0;
        double last = 0;
    };
    using Key = std::tuple<char, std::int32_t, std::int32_t>;
    static Key keyOf(const FactKey& fact) { return {fact.sign, fact.first, fact.second}; }

    Trace traceOf(const FactKey& fact) const {
        const auto found = m_facts.find(keyOf(fact));
        if (found != m_facts.end()) {
            return found->second;
        }
        Trace trace;
        if (m_traits.knewBefore(fact)) {
            trace = {kKnownHalfLifeDays, 0};
        }
        m_facts[keyOf(fact)] = trace;
        return trace;
    }

    mutable std::map<Key, Trace> m_facts;
    LearnerTraits m_traits;
};

} // namespace

} // namespace tabulon::learners

int main() {
    std::ios::sync_with_stdio(false);
    tabulon::learners::ExponentialMemory memory;
    return tabulon::learners::runLearner(memory, std::cin, std::cout);
}
