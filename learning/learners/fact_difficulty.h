#pragma once

#include "learning/learners/learner_loop.h"

#include <cmath>
#include <cstdint>
#include <random>

namespace tabulon::learners {

// How hard a fact is for every simulated learner, about 0 for a middling one: harder as the
// operands grow (the problem-size effect, Zbrodoff & Logan 2005), much easier when an operand
// leaves the other as it is, easier for ties and tens.
inline double factDifficulty(const FactKey& fact) {
    const bool identity = fact.second == 1 || (fact.first == 1 && fact.sign != '/') ||
                          (fact.sign == '/' && fact.first == fact.second);
    double difficulty = std::log(fact.first + fact.second) - std::log(10.0);
    difficulty -= identity ? 1.5 : 0.0;
    difficulty -= fact.first == fact.second ? 0.5 : 0.0;
    difficulty -= fact.first == 10 || fact.second == 10 ? 1.0 : 0.0;
    return difficulty;
}

// A number from 0 to 1 fixed by the learner's seed and the fact (SplitMix64).
inline double uniformOf(std::uint64_t seed, const FactKey& fact) {
    std::uint64_t z = seed ^ (static_cast<std::uint64_t>(fact.sign) << 48) ^
                      (static_cast<std::uint64_t>(fact.first) << 24) ^
                      static_cast<std::uint64_t>(fact.second);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) / 9007199254740992.0;
}

// A simulated learner's own: its ability (about 0, deviation 1), which makes every fact easier
// or harder, and which facts it knew before practice, fixed by its seed and the fact alone, not
// by the order in which a policy asks them.
struct LearnerTraits {
    double ability = 0;
    std::uint64_t seed = 0;

    void begin(std::mt19937_64& random) {
        ability = std::normal_distribution<double>(0, 1)(random);
        seed = random();
    }
    bool knewBefore(const FactKey& fact) const {
        const double known = 1 / (1 + std::exp(2 * factDifficulty(fact) - ability + 1));
        return uniformOf(seed, fact) < known;
    }
};

} // namespace tabulon::learners
