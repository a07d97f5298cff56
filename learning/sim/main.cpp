/*
 * Reads the options, runs the simulation and prints its figures as a table or as JSON, with exit
 * code 1 for wrong options and 2 for a learner that broke the protocol.
 */
#include "learning/sim/learner_protocol.h"
#include "learning/sim/simulation.h"

#include <cstdio>
#include <stdexcept>

namespace {

// The time a learner process has for each line before the run ends.
constexpr std::chrono::seconds kAnswerBound{10};

} // namespace

int main(int argc, char** argv) {
    using namespace tabulon::learning;
    SimOptions options;
    try {
        options = parseSimOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& wrong) {
        std::fprintf(stderr, "tabulon-learning-sim: %s\n%s", wrong.what(), kUsage);
        return 1;
    }
    // The text is complete before any of it is printed, so a run that ends in a ProtocolError
    // leaves standard output empty.
    try {
        const auto figures = runSimulation(options, kAnswerBound);
        const std::string text =
            options.json ? jsonOf(figures) : tableOf(figures, options.course.policy.target);
        std::fputs(text.c_str(), stdout);
    } catch (const ProtocolError& broken) {
        std::fprintf(stderr, "tabulon-learning-sim: %s\n", broken.what());
        return 2;
    }
    return 0;
}
