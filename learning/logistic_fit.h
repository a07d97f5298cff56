#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace tabulon::learning {

// A logistic regression fitted by maximum a posteriori, with a normal prior of deviation 1 on
// each weight around `centre`: with no data the prediction is the centre's, and a handful of
// answers cannot push a weight to infinity. Refitted lazily, once the data has grown by a tenth
// since the last fit, so that a course of n answers costs about n log n.
class LogisticFit {
public:
    static constexpr std::size_t kFeatureCount = 12;
    using Features = std::array<double, kFeatureCount>;

    explicit LogisticFit(const Features& centre);

    void add(const Features& features, bool outcome);
    double chance(const Features& features) const;

private:
    void fit() const;
    double loss(const Features& weights) const;

    Features m_centre;
    std::vector<std::pair<Features, double>> m_rows;
    mutable Features m_weights;
    mutable std::size_t m_fittedRows = 0;
};

double logistic(double x);
double logit(double p);

} // namespace tabulon::learning
