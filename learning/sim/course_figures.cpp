/*
 * Condenses the simulated courses of a policy into one set of figures and prints several policies
 * side by side, as a text table or as JSON. The courses are averaged with equal weight, while
 * their predictions are pooled into one list, from which the log loss and the area under the curve
 * are taken. Figures that cannot be computed stay empty from there to the output, where the table
 * shows a dash and the JSON null.
 */
#include "learning/sim/course_figures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tabulon::learning {

namespace {

constexpr double kZ95 = 1.959964;
// A prediction of exactly 0 or 1 that proves wrong would cost an infinite log loss.
constexpr double kSurest = 1e-6;
constexpr double kMsPerHour = 3.6e6;
// The first sets teach the model the learner; the target holds from this set on.
constexpr std::size_t kSettledFromSet = 4;

// The mean cost of the predictions, or of one constant in their place; the list must not be empty.
// A chance of 0.5 costs 0.693 either way, and the clamp caps a single cost at about 13.8.
double logLossOf(const std::vector<std::pair<double, bool>>& predictions, double constant,
                 bool useConstant) {
    double sum = 0;
    for (const auto& [chance, mastered] : predictions) {
        const double p = std::clamp(useConstant ? constant : chance, kSurest, 1 - kSurest);
        sum -= mastered ? std::log(p) : std::log(1 - p);
    }
    return sum / static_cast<double>(predictions.size());
}

std::string number(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// JSON has no way to write NaN or infinity, so these become null like a missing value.
std::string jsonNumber(const std::optional<double>& value) {
    return value && std::isfinite(*value) ? number(*value, 6) : "null";
}

// Text wider than its column is left whole and pushes the rest of the row to the right.
std::string padded(std::string text, std::size_t width) {
    text.resize(std::max(width, text.size()), ' ');
    return text;
}

} // namespace

// Computed from the rank sum of the positives, less the smallest sum they could have, over the
// number of positive-negative pairs. Chances 0.2 no, 0.5 yes, 0.5 no and 0.9 yes have ranks 1,
// 2.5, 2.5 and 4, so (6.5 - 3) / 4 = 0.875. Without both kinds of outcome there are no pairs and
// no value. The list is taken by value because it gets sorted.
std::optional<double> areaUnderCurve(std::vector<std::pair<double, bool>> predictions) {
    std::sort(predictions.begin(), predictions.end());
    double positives = 0;
    double rankSum = 0;
    for (std::size_t i = 0; i < predictions.size();) {
        std::size_t j = i;
        while (j < predictions.size() && predictions[j].first == predictions[i].first) {
            ++j;
        }
        // Equal chances share the mean of their ranks, so a tie counts as half a win and the order
        // within it does not matter. Positions 1 and 2 (i = 1, j = 3) hold ranks 2 and 3, hence
        // 2.5.
        const double meanRank = (static_cast<double>(i + 1) + static_cast<double>(j)) / 2;
        for (std::size_t k = i; k < j; ++k) {
            if (predictions[k].second) {
                positives += 1;
                rankSum += meanRank;
            }
        }
        i = j;
    }
    const double negatives = static_cast<double>(predictions.size()) - positives;
    if (positives == 0 || negatives == 0) {
        return std::nullopt;
    }
    return (rankSum - positives * (positives + 1) / 2) / (positives * negatives);
}

PolicyFigures figuresOf(const std::string& name, const std::vector<CourseOutcome>& outcomes) {
    PolicyFigures figures;
    figures.name = name;
    const auto n = static_cast<double>(outcomes.size());
    double sum = 0;
    double practiceMs = 0;
    std::vector<std::pair<double, bool>> predictions;
    for (const CourseOutcome& outcome : outcomes) {
        sum += outcome.mastered;
        practiceMs += static_cast<double>(outcome.practiceMs);
        predictions.insert(predictions.end(), outcome.predictions.begin(),
                           outcome.predictions.end());
        // Sets not met so far start at 0. Each course adds its part divided by the number of all
        // courses, which makes a mean per set when the courses have equally many sets.
        if (figures.successBySet.size() < outcome.successBySet.size()) {
            figures.successBySet.resize(outcome.successBySet.size());
        }
        for (std::size_t s = 0; s < outcome.successBySet.size(); ++s) {
            figures.successBySet[s] += outcome.successBySet[s] / n;
        }
    }
    figures.masteredMean = sum / n;
    double squares = 0;
    for (const CourseOutcome& outcome : outcomes) {
        squares +=
            (outcome.mastered - figures.masteredMean) * (outcome.mastered - figures.masteredMean);
    }
    // The sample variance over n is the squared standard error of the mean. Two courses with 10
    // and 12 mastered have mean 11, squares 2 and standard error 1, so the interval runs from 9.04
    // to 12.96. A single course has no spread to measure and gets width 0.
    const double halfWidth = n > 1 ? kZ95 * std::sqrt(squares / (n - 1) / n) : 0;
    figures.masteredLow = figures.masteredMean - halfWidth;
    figures.masteredHigh = figures.masteredMean + halfWidth;
    figures.practiceHours = practiceMs / n / kMsPerHour;
    // The ratio of the two means, not the mean of each course's ratio, so a course with little
    // practice cannot dominate it.
    figures.masteredPerHour =
        figures.practiceHours > 0 ? figures.masteredMean / figures.practiceHours : 0;
    if (!predictions.empty()) {
        double share = 0;
        for (const auto& prediction : predictions) {
            share += prediction.second ? 1 : 0;
        }
        share /= static_cast<double>(predictions.size());
        // The constant is the share of positives among these same predictions, the best a forecast
        // blind to the fact could do; the model tells facts apart usefully only if its loss is
        // lower.
        figures.logLoss = logLossOf(predictions, share, false);
        figures.logLossConstant = logLossOf(predictions, share, true);
        // Has to come last, because the move gives the list away.
        figures.auc = areaUnderCurve(std::move(predictions));
    }
    return figures;
}

// The widths in the heading must match those in the rows below, or the columns drift apart.
std::string tableOf(const std::vector<PolicyFigures>& policies, double target) {
    std::string text = padded("policy", 12) + padded("mastered (95 % interval)", 27) +
                       padded("practice h", 12) + padded("mastered/h", 12) +
                       padded("log loss (constant)", 21) + padded("AUC", 7) +
                       "first-try success from set " + std::to_string(kSettledFromSet) +
                       " (target " + number(target * 100, 0) + " %)\n";
    for (const PolicyFigures& p : policies) {
        std::string calibration = "-";
        if (p.logLoss) {
            calibration = number(*p.logLoss, 3) + " (" + number(*p.logLossConstant, 3) + ")";
        }
        std::string success = "-";
        // The check guarantees at least one settled set, which the extremes and the division need.
        // Sets are stored from 0, so set 4 is at index 3. The mean weighs each set alike.
        if (p.successBySet.size() >= kSettledFromSet) {
            const auto settled = p.successBySet.begin() + kSettledFromSet - 1;
            const auto [low, high] = std::minmax_element(settled, p.successBySet.end());
            double mean = 0;
            for (auto it = settled; it != p.successBySet.end(); ++it) {
                mean += *it;
            }
            mean /= static_cast<double>(p.successBySet.end() - settled);
            success = number(mean * 100, 1) + " % (sets " + number(*low * 100, 1) + " to " +
                      number(*high * 100, 1) + " %)";
        }
        text += padded(p.name, 12) +
                padded(number(p.masteredMean, 2) + " (" + number(p.masteredLow, 2) + " to " +
                           number(p.masteredHigh, 2) + ")",
                       27) +
                padded(number(p.practiceHours, 3), 12) + padded(number(p.masteredPerHour, 2), 12) +
                padded(calibration, 21) + padded(p.auc ? number(*p.auc, 3) : "-", 7) + success +
                "\n";
    }
    return text;
}

std::string jsonOf(const std::vector<PolicyFigures>& policies) {
    std::string text = "{\"policies\": {";
    for (std::size_t i = 0; i < policies.size(); ++i) {
        const PolicyFigures& p = policies[i];
        // The parentheses make a string first, since two literals cannot be added. The name goes
        // in unescaped, so it must hold no quotes or backslashes.
        text += (i == 0 ? "" : ", ") + ("\"" + p.name + "\": {");
        text += "\"mastered_mean\": " + jsonNumber(p.masteredMean);
        text += ", \"mastered_ci95\": [" + jsonNumber(p.masteredLow) + ", " +
                jsonNumber(p.masteredHigh) + "]";
        text += ", \"practice_hours\": " + jsonNumber(p.practiceHours);
        text += ", \"mastered_per_hour\": " + jsonNumber(p.masteredPerHour);
        text += ", \"log_loss\": " + jsonNumber(p.logLoss);
        text += ", \"log_loss_constant\": " + jsonNumber(p.logLossConstant);
        text += ", \"auc\": " + jsonNumber(p.auc);
        text += ", \"success_by_set\": [";
        for (std::size_t s = 0; s < p.successBySet.size(); ++s) {
            text += (s == 0 ? "" : ", ") + jsonNumber(p.successBySet[s]);
        }
        text += "]}";
    }
    // Closes the object of policies and the outer one; with no policies the result is still valid
    // JSON with an empty object.
    return text + "}}\n";
}

} // namespace tabulon::learning
