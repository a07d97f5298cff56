#pragma once

#include "learning/fact.h"
#include "learning/fsrs_memory.h"
#include "learning/logistic_fit.h"

#include <cstdint>
#include <map>

namespace tabulon::learning {

// What the program knows of one learner. Each fact shown has its FSRS-5 memory, whose
// retrievability carries the forgetting and the spacing effect, its counts of fluent and
// missed showings, and how fast it was answered (the response-time score of Math Garden's
// ratings, Maris & van der Maas 2012, and the log speed of the latest answer). A logistic
// regression over these and what makes a fact easy (an operand that leaves the other as it is, a
// tie, a ten, the size of the problem) is fitted to every showing of this learner, each predicted
// from what came before it: its intercept is the learner's level, and for a fact never shown it is
// the prior. With no showing yet it says what FSRS-5 says, and one half for a fact never shown. Fed
// one showing at a time, in the order of their times.
class LearnerModel {
public:
    LearnerModel();

    void observe(const Showing& showing);

    // The chance that the fact is answered right at the first click within 3 s at `time`.
    double chance(const Fact& fact, std::int64_t time) const;
    bool hasSeen(const Fact& fact) const { return m_facts.contains(fact); }
    // How many showings it was fed.
    std::int64_t showings() const;

private:
    struct FactMemory {
        FsrsMemory memory;
        std::int32_t fluent = 0;
        std::int32_t missed = 0;
        // The high-speed, high-stakes scores of its showings, the latest and their sum, and the
        // log speed of the latest.
        double lastScore = 0;
        double scoreSum = 0;
        double lastLogSpeed = 0;
    };
    LogisticFit::Features featuresAt(const Fact& fact, std::int64_t time) const;

    std::map<Fact, FactMemory> m_facts;
    LogisticFit m_fit;
};

} // namespace tabulon::learning
