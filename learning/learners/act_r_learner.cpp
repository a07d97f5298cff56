// A simulated learner with the ACT-R memory of Pavlik & Anderson (2005, Cognitive Science 29):
// every showing leaves a trace that decays as a power of its age, and a trace laid down while
// the fact is still active decays faster, which makes spaced practice last longer than massed.
#include "learning/learners/fact_difficulty.h"
#include "learning/learners/learner_loop.h"

#include <cmath>
#include <iostream>
#include <map>
#include <tuple>
#include <vector>

namespace tabulon::learners {

namespace {

// The parameters fitted by Pavlik & Anderson (2005): decay scale c and intercept a, retrieval
// threshold tau and noise s, and h, the rate at which time passes between sessions.
constexpr double kDecayScale = 0.217;
constexpr double kDecayIntercept = 0.177;
constexpr double kThreshold = -0.704;
constexpr double kNoise = 0.255;
constexpr double kBetweenSessions = 0.025;
// Time within this much of a showing counts in full; the rest is between sessions.
constexpr double kSessionSeconds = 3600;
// Retrieval time F e^-m plus the time to read and click (ACT-R's latency equation).
constexpr double kLatencyFactorMs = 1000;
constexpr double kFixedMs = 300;
// A fact known before practice was met this many times over the past year.
constexpr int kEarlierShowings = 8;
constexpr double kDay = 86400;

class ActRMemory final : public Memory {
public:
    void begin(std::mt19937_64& random) override {
        m_facts.clear();
        m_traits.begin(random);
    }

    double recallChance(const FactKey& fact, double time) const override {
        const double m = activation(fact, time);
        return 1 / (1 + std::exp((kThreshold - m) / kNoise));
    }

    double recallMs(const FactKey& fact, double time) const override {
        return kLatencyFactorMs * std::exp(-activation(fact, time)) + kFixedMs;
    }

    void encounter(const FactKey& fact, double time, bool) override {
        const double m = activation(fact, time);
        const double decay =
            std::isfinite(m) ? kDecayScale * std::exp(m) + kDecayIntercept : kDecayIntercept;
        tracesOf(fact).push_back({time, decay});
    }

private:
    struct Trace {
        double time = 0;
        double decay = 0;
    };
    using Key = std::tuple<char, std::int32_t, std::int32_t>;

    static double psychologicalAge(double seconds) {
        return std::min(seconds, kSessionSeconds) +
               kBetweenSessions * std::max(0.0, seconds - kSessionSeconds);
    }

    // The base-level activation plus the fact's own ease and the learner's.
    double activation(const FactKey& fact, double time) const {
        double strength = 0;
        for (const Trace& trace : tracesOf(fact)) {
            const double age = psychologicalAge(time - trace.time);
            if (age > 0) {
                strength += std::pow(age, -trace.decay);
            }
        }
        if (strength <= 0) {
            return -INFINITY;
        }
        return std::log(strength) - 0.5 * factDifficulty(fact) + 0.3 * m_traits.ability;
    }

    std::vector<Trace>& tracesOf(const FactKey& fact) const {
        const Key key{fact.sign, fact.first, fact.second};
        const auto found = m_facts.find(key);
        if (found != m_facts.end()) {
            return found->second;
        }
        std::vector<Trace>& traces = m_facts[key];
        if (m_traits.knewBefore(fact)) {
            for (int i = 0; i < kEarlierShowings; ++i) {
                traces.push_back({-kDay * 365 * (i + 1) / kEarlierShowings, kDecayIntercept});
            }
        }
        return traces;
    }

    mutable std::map<Key, std::vector<Trace>> m_facts;
    LearnerTraits m_traits;
};

} // namespace

} // namespace tabulon::learners

int main() {
    std::ios::sync_with_stdio(false);
    tabulon::learners::ActRMemory memory;
    return tabulon::learners::runLearner(memory, std::cin, std::cout);
}
