#include "learning/fact_prior.h"

#include <cmath>

namespace tabulon::learning {

namespace {

// A standard normal prior on every weight (ridge penalty 1): with no showing the chance is 1/2,
// and a handful of showings cannot push a weight to infinity.
constexpr double kRidge = 1.0;
// Newton's method converges in a few steps on a problem this small and this regular.
constexpr int kNewtonSteps = 8;

double logistic(double x) {
    return 1 / (1 + std::exp(-x));
}

double dot(const FactPrior::Features& a, const FactPrior::Features& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        sum += a[i] * b[i];
    }
    return sum;
}

using Matrix = std::array<FactPrior::Features, FactPrior::kFeatureCount>;

// Solves m x = v by Gaussian elimination with partial pivoting; m is positive definite.
FactPrior::Features solve(Matrix m, FactPrior::Features v) {
    const std::size_t n = v.size();
    for (std::size_t col = 0; col < n; ++col) {
        std::size_t pivot = col;
        for (std::size_t row = col + 1; row < n; ++row) {
            if (std::abs(m[row][col]) > std::abs(m[pivot][col])) {
                pivot = row;
            }
        }
        std::swap(m[col], m[pivot]);
        std::swap(v[col], v[pivot]);
        for (std::size_t row = col + 1; row < n; ++row) {
            const double factor = m[row][col] / m[col][col];
            for (std::size_t k = col; k < n; ++k) {
                m[row][k] -= factor * m[col][k];
            }
            v[row] -= factor * v[col];
        }
    }
    FactPrior::Features x{};
    for (std::size_t i = n; i-- > 0;) {
        double sum = v[i];
        for (std::size_t k = i + 1; k < n; ++k) {
            sum -= m[i][k] * x[k];
        }
        x[i] = sum / m[i][i];
    }
    return x;
}

// Facts whose answer needs no work: times or divided by one, plus or minus one, a number
// divided by itself.
bool isIdentity(const Fact& fact) {
    switch (fact.operation) {
    case 3:
        return fact.first == 1 || fact.second == 1;
    case 4:
        return fact.second == 1 || fact.first == fact.second;
    default:
        return fact.first == 1 || fact.second == 1;
    }
}

} // namespace

FactPrior::Features FactPrior::featuresOf(const Fact& fact) {
    const double sum = fact.first + fact.second;
    // The problem-size effect: harder as the operands grow; 198 is the largest sum of any level.
    return {1.0, isIdentity(fact) ? 1.0 : 0.0, fact.first == fact.second ? 1.0 : 0.0,
            fact.first == 10 || fact.second == 10 ? 1.0 : 0.0, std::log(sum) / std::log(198.0)};
}

void FactPrior::add(const Fact& fact, bool fluent) {
    m_firstShowings.emplace_back(featuresOf(fact), fluent ? 1.0 : 0.0);
    m_fitted = false;
}

double FactPrior::chance(const Fact& fact) const {
    if (!m_fitted) {
        fit();
    }
    return logistic(dot(m_weights, featuresOf(fact)));
}

// Maximum a posteriori by Newton's method, starting from the last fit.
void FactPrior::fit() const {
    for (int step = 0; step < kNewtonSteps; ++step) {
        Features gradient{};
        Matrix hessian{};
        for (std::size_t i = 0; i < kFeatureCount; ++i) {
            gradient[i] = kRidge * m_weights[i];
            hessian[i][i] = kRidge;
        }
        for (const auto& [x, y] : m_firstShowings) {
            const double p = logistic(dot(m_weights, x));
            for (std::size_t i = 0; i < kFeatureCount; ++i) {
                gradient[i] += (p - y) * x[i];
                for (std::size_t j = 0; j < kFeatureCount; ++j) {
                    hessian[i][j] += p * (1 - p) * x[i] * x[j];
                }
            }
        }
        const Features delta = solve(hessian, gradient);
        for (std::size_t i = 0; i < kFeatureCount; ++i) {
            m_weights[i] -= delta[i];
        }
    }
    m_fitted = true;
}

} // namespace tabulon::learning
