#pragma once

#include "learning/fact.h"
#include "learning/sim/learner_process.h"
#include "learning/sim/practice_policy.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tabulon::learning {

struct CourseSettings {
    std::string policyName = "standard";
    PolicyCourse policy;
    std::int32_t days = 30;
    std::int32_t setsPerDay = 2;
    std::int32_t testAfterDays = 7;
};

// What one learner's course gave.
struct CourseOutcome {
    std::int32_t mastered = 0;
    std::int64_t practiceMs = 0;
    // The share of questions right at the first click, set by set.
    std::vector<double> successBySet;
    // Just before the test, the policy's prediction for each fact of the pool, with whether
    // the test then found it mastered; empty for a policy without predictions.
    std::vector<std::pair<double, bool>> predictions;
};

// Runs one learner through its sets and the delayed test over the learner process: `hello`,
// then `ask`/`result` for every click of every set, then `test` for every fact of the pool in
// a random order. Throws ProtocolError when the learner breaks the protocol.
CourseOutcome runCourse(LearnerProcess& learner, const CourseSettings& settings,
                        std::int32_t learnerNumber, std::uint64_t seed);

} // namespace tabulon::learning
