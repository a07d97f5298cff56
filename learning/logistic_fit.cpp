/*
 * Keeps the rows it is given and fits the weights to them only when a prediction is asked for and
 * enough rows have come in. The weights start at the centre, and each fit sets out from the
 * previous weights, taking Newton steps on the loss that are shortened until the loss does not
 * rise. Asking for a chance is const but may replace the mutable weights, so concurrent callers
 * need a lock.
 */
#include "learning/logistic_fit.h"

#include <algorithm>
#include <cmath>

namespace tabulon::learning {

namespace {

// Newton's method converges in a few steps on a problem this small and this regular; from the
// last fit, fewer.
constexpr int kNewtonSteps = 6;
// Compared with the drop in the loss over one step, not with the change in the weights.
constexpr double kConverged = 1e-6;
constexpr double kRefitGrowth = 0.1;
constexpr int kMaxHalvings = 20;

using Features = LogisticFit::Features;
using Matrix = std::array<Features, LogisticFit::kFeatureCount>;

double dot(const Features& a, const Features& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        sum += a[i] * b[i];
    }
    return sum;
}

// Solves m x = v by Gaussian elimination with partial pivoting; m is positive definite.
Features solve(Matrix m, Features v) {
    const std::size_t n = v.size();
    for (std::size_t col = 0; col < n; ++col) {
        std::size_t pivot = col;
        for (std::size_t row = col + 1; row < n; ++row) {
            if (std::abs(m[row][col]) > std::abs(m[pivot][col])) {
                pivot = row;
            }
        }
        // The right-hand side is swapped along with the row, or the equations would no longer
        // match their values.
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
    Features x{};
    // Back substitution from the last unknown up; testing before the decrement lets the unsigned
    // index stop after 0.
    for (std::size_t i = n; i-- > 0;) {
        double sum = v[i];
        for (std::size_t k = i + 1; k < n; ++k) {
            sum -= m[i][k] * x[k];
        }
        x[i] = sum / m[i][i];
    }
    return x;
}

} // namespace

double logistic(double x) {
    return 1 / (1 + std::exp(-x));
}

// The clamp keeps the result finite: p = 0 gives about -9.21 and p = 1 about 9.21.
double logit(double p) {
    constexpr double kSurest = 1e-4;
    const double q = std::clamp(p, kSurest, 1 - kSurest);
    return std::log(q / (1 - q));
}

LogisticFit::LogisticFit(const Features& centre) : m_centre(centre), m_weights(centre) {}

void LogisticFit::add(const Features& features, bool outcome) {
    m_rows.emplace_back(features, outcome ? 1.0 : 0.0);
}

double LogisticFit::chance(const Features& features) const {
    // The first row already triggers a fit, as 0 * 1.1 + 1 = 1. A fit on 15 rows lasts until there
    // are 18, since 15 * 1.1 + 1 = 17.5.
    if (static_cast<double>(m_rows.size()) >=
        static_cast<double>(m_fittedRows) * (1 + kRefitGrowth) + 1) {
        fit();
    }
    return logistic(dot(m_weights, features));
}

// The negative log posterior, which each Newton step must lower: a step that overshoots is
// halved until it does.
double LogisticFit::loss(const Features& weights) const {
    double sum = 0;
    for (std::size_t i = 0; i < kFeatureCount; ++i) {
        sum += (weights[i] - m_centre[i]) * (weights[i] - m_centre[i]) / 2;
    }
    for (const auto& [x, y] : m_rows) {
        const double z = dot(weights, x);
        // log(1 + e^z) - y z, written so that it cannot overflow.
        sum += std::max(z, 0.0) + std::log1p(std::exp(-std::abs(z))) - y * z;
    }
    return sum;
}

void LogisticFit::fit() const {
    double current = loss(m_weights);
    for (int step = 0; step < kNewtonSteps; ++step) {
        Features gradient{};
        Matrix hessian{};
        // The prior adds the distance from the centre to the gradient and 1 to the diagonal. That
        // 1 keeps the matrix positive definite even when features are collinear or always 0, so
        // the elimination finds a nonzero pivot.
        for (std::size_t i = 0; i < kFeatureCount; ++i) {
            gradient[i] = m_weights[i] - m_centre[i];
            hessian[i][i] = 1;
        }
        for (const auto& [x, y] : m_rows) {
            const double p = logistic(dot(m_weights, x));
            const double w = p * (1 - p);
            for (std::size_t i = 0; i < kFeatureCount; ++i) {
                gradient[i] += (p - y) * x[i];
                // Only the upper triangle is summed, as the matrix is symmetric; it is mirrored
                // below because the solver reads all of it.
                for (std::size_t j = i; j < kFeatureCount; ++j) {
                    hessian[i][j] += w * x[i] * x[j];
                }
            }
        }
        for (std::size_t i = 0; i < kFeatureCount; ++i) {
            for (std::size_t j = 0; j < i; ++j) {
                hessian[i][j] = hessian[j][i];
            }
        }
        const Features delta = solve(hessian, gradient);
        double scale = 1;
        Features trial = m_weights;
        double trialLoss = current;
        for (int halving = 0; halving < kMaxHalvings; ++halving, scale /= 2) {
            for (std::size_t i = 0; i < kFeatureCount; ++i) {
                trial[i] = m_weights[i] - scale * delta[i];
            }
            trialLoss = loss(trial);
            if (trialLoss <= current) {
                break;
            }
        }
        // No scale down to 2^-19 kept the loss from rising, so the weights stay as they were.
        if (trialLoss > current) {
            break;
        }
        m_weights = trial;
        const bool converged = current - trialLoss < kConverged;
        current = trialLoss;
        if (converged) {
            break;
        }
    }
    // Recorded also when the steps ended early; otherwise each later prediction would fit again on
    // the same rows.
    m_fittedRows = m_rows.size();
}

} // namespace tabulon::learning
