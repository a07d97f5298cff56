#pragma once

#include "learning/sim/course_figures.h"
#include "learning/sim/sim_options.h"

#include <chrono>
#include <cstdint>
#include <vector>

namespace tabulon::learning {

// The seed of learner `number` (from 1) in a run with seed `runSeed`, the same for every policy.
std::uint64_t learnerSeed(std::uint64_t runSeed, std::int32_t number);

// Runs every policy's learners, each policy through `jobs` learner processes side by side, and
// gathers their figures in the order of the policies. Throws ProtocolError, naming the learner,
// at the first learner that breaks the protocol, after ending every learner process.
std::vector<PolicyFigures> runSimulation(const SimOptions& options,
                                         std::chrono::milliseconds answerBound);

} // namespace tabulon::learning
