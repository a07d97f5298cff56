#pragma once

#include "learning/fact.h"
#include "practice/question_generator.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace tabulon::learning {

// One way of choosing the questions of a learner's sets, from the first set to the last.
class PracticePolicy {
public:
    virtual ~PracticePolicy() = default;
    virtual void beginSet() = 0;
    virtual QuestionRecord next(std::int64_t time) = 0;
    // The first click on the question `next` gave last.
    virtual void answered(const Showing& showing) = 0;
    // The policy's own prediction that the fact is answered fluently at `time`, if it has one.
    virtual std::optional<double> predictedChance(const Fact& fact, std::int64_t time) const = 0;
};

struct PolicyCourse {
    Operation operation = Operation::Multiplication;
    Level level = Level::Easy;
    double target = 0.8;
    std::int32_t setSize = 10;
};

// "standard", "weak-facts" or "adaptive", drawing from `random`; no value for any other name.
std::unique_ptr<PracticePolicy> makePolicy(const std::string& name, const PolicyCourse& course,
                                           RandomSource& random);

} // namespace tabulon::learning
