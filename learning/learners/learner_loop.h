#pragma once

#include <cstdint>
#include <iosfwd>
#include <random>

namespace tabulon::learners {

struct FactKey {
    char sign = 'x';
    std::int32_t first = 0;
    std::int32_t second = 0;
};

// The memory of one simulated learner, the part in which the learner models differ. Times are
// the simulator's seconds.
class Memory {
public:
    virtual ~Memory() = default;
    // A new learner, knowing what learners know before they practise.
    virtual void begin(std::mt19937_64& random) = 0;
    virtual double recallChance(const FactKey& fact, double time) const = 0;
    // How long a recall takes.
    virtual double recallMs(const FactKey& fact, double time) const = 0;
    // A question answered and its right answer seen, recalled at its first click or not.
    virtual void encounter(const FactKey& fact, double time, bool recalled) = 0;
};

// Speaks the learner protocol on `in` and `out` until `bye`. A fact not recalled is worked out
// by a slower strategy (counting on, adding again) or guessed. Returns the exit status.
int runLearner(Memory& memory, std::istream& in, std::ostream& out);

} // namespace tabulon::learners
