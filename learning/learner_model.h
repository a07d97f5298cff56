#pragma once

#include "learning/fact.h"
#include "learning/fact_prior.h"
#include "learning/fsrs_memory.h"

#include <cstdint>
#include <map>

namespace tabulon::learning {

// What the program knows of one learner: for every fact shown, its FSRS memory; for the facts
// never shown, the prior fitted to the first showings of the others. Fed one showing at a time,
// in the order of their times.
class LearnerModel {
public:
    void observe(const Showing& showing);

    // The chance that the fact is answered right at the first click within 3 s at `time`.
    double chance(const Fact& fact, std::int64_t time) const;
    bool hasSeen(const Fact& fact) const { return m_memories.contains(fact); }

private:
    std::map<Fact, FsrsMemory> m_memories;
    FactPrior m_prior;
};

} // namespace tabulon::learning
