#pragma once

#include "learning/fact.h"

#include <array>
#include <vector>

namespace tabulon::learning {

// The chance that a learner answers a fact fluently before it was ever shown to them: a
// logistic regression on what makes a fact easy (an operand that leaves the other as it is, a
// tie, a ten, the size of the problem), fitted to this learner's first showings of the facts
// seen so far. Its intercept is the learner's overall level.
class FactPrior {
public:
    static constexpr std::size_t kFeatureCount = 5;
    using Features = std::array<double, kFeatureCount>;

    static Features featuresOf(const Fact& fact);

    // The outcome of a fact's first showing: fluent or not.
    void add(const Fact& fact, bool fluent);
    double chance(const Fact& fact) const;

private:
    void fit() const;

    std::vector<std::pair<Features, double>> m_firstShowings;
    mutable Features m_weights{};
    mutable bool m_fitted = true;
};

} // namespace tabulon::learning
