#pragma once

#include "learning/sim/course_run.h"

#include <optional>
#include <string>
#include <vector>

namespace tabulon::learning {

// What one policy gave over all its learners.
struct PolicyFigures {
    std::string name;
    double masteredMean = 0;
    double masteredLow = 0; // the 95 % interval of the mean
    double masteredHigh = 0;
    double practiceHours = 0; // per learner
    double masteredPerHour = 0;
    // The calibration at the test, for a policy with predictions.
    std::optional<double> logLoss;
    std::optional<double> logLossConstant;
    std::optional<double> auc;
    std::vector<double> successBySet; // the mean over the learners, set by set
};

PolicyFigures figuresOf(const std::string& name, const std::vector<CourseOutcome>& outcomes);

// The area under the ROC curve of the predictions for the mastered facts; ties count half.
// No value when every fact had the same outcome.
std::optional<double> areaUnderCurve(std::vector<std::pair<double, bool>> predictions);

std::string tableOf(const std::vector<PolicyFigures>& policies, double target);
std::string jsonOf(const std::vector<PolicyFigures>& policies);

} // namespace tabulon::learning
