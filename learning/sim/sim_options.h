#pragma once

#include "learning/sim/course_run.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tabulon::learning {

struct SimOptions {
    std::string learnerCommand;
    std::vector<std::string> policies = {"standard", "weak-facts", "adaptive"};
    std::int32_t learners = 200;
    CourseSettings course;
    std::uint64_t seed = 1;
    std::int32_t jobs = 1;
    bool json = false;
};

extern const char* const kUsage;

// The command line without the program's name. Throws std::invalid_argument with what is wrong.
SimOptions parseSimOptions(const std::vector<std::string>& arguments);

} // namespace tabulon::learning
