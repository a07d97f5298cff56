/*
 * Turns the command line into the simulation's options, starting from their defaults and
 * overwriting those that are named. One loop walks through the arguments in pairs of option and
 * value, apart from the lone --json, and hands each value to a small reader that checks it fully.
 * Whatever doesn't fit throws std::invalid_argument with a message that tells what the option
 * takes, so the options that come back are within their ranges.
 */
#include "learning/sim/sim_options.h"

#include "learning/adaptive_scheduler.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace tabulon::learning {

// The names and the target's default are repeated here as plain text, so a change to the lists or
// defaults must be made here too.
const char* const kUsage =
    "usage: tabulon-learning-sim --learner 'COMMAND' [--policies standard,weak-facts,adaptive]\n"
    "       [--learners N] [--days D] [--sets-per-day S] [--test-after T]\n"
    "       [--operation addition|subtraction|multiplication|division]\n"
    "       [--level easy|medium|hard] [--target 0.8] [--seed K] [--jobs J] [--json]\n";

namespace {

// strtoll alone would also take leading blanks and a sign, hence the test that every character is
// a digit. A number too large for it comes back as the largest long long, which lies above every
// `high` used here and is refused.
std::int64_t wholeNumber(const std::string& option, const std::string& text, std::int64_t low,
                         std::int64_t high) {
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value < low || value > high ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        throw std::invalid_argument(option + " takes a whole number from " + std::to_string(low) +
                                    " to " + std::to_string(high) + ", not \"" + text + "\"");
    }
    return value;
}

// Gives the place counted from 1, as chosenOperation and chosenLevel are passed it: "medium" among
// easy, medium and hard is 2.
std::int16_t indexIn(const std::string& option, const std::string& text,
                     const std::vector<std::string>& names) {
    const auto found = std::find(names.begin(), names.end(), text);
    if (found == names.end()) {
        std::string all;
        for (const std::string& name : names) {
            all += (all.empty() ? "" : "|") + name;
        }
        throw std::invalid_argument(option + " takes " + all + ", not \"" + text + "\"");
    }
    return static_cast<std::int16_t>(found - names.begin() + 1);
}

std::vector<std::string> policyList(const std::string& text) {
    std::vector<std::string> policies;
    std::size_t start = 0;
    // With <= a comma at the end still leads to one more round, whose empty name is refused, and
    // so is an empty text. For "standard,adaptive", 17 characters long, start goes 0, 9, 18 and
    // the loop ends.
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string name = text.substr(start, comma - start);
        // Called only for its exception on an unknown name; the number isn't needed.
        indexIn("--policies", name, {"standard", "weak-facts", "adaptive"});
        if (std::find(policies.begin(), policies.end(), name) != policies.end()) {
            throw std::invalid_argument("--policies names " + name + " twice");
        }
        policies.push_back(name);
        start = comma + 1;
    }
    return policies;
}

double targetOf(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // Written as negated comparisons because strtod also reads "nan", for which every comparison
    // is false: `value < kMinTarget` would let it through. The message spells the limits out, so
    // it must follow any change to them.
    if (text.empty() || *end != '\0' || !(value >= AdaptiveScheduler::kMinTarget) ||
        !(value <= AdaptiveScheduler::kMaxTarget)) {
        throw std::invalid_argument("--target takes a number from 0.6 to 0.9, not \"" + text +
                                    "\"");
    }
    return value;
}

} // namespace

SimOptions parseSimOptions(const std::vector<std::string>& arguments) {
    SimOptions options;
    bool hasLearner = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // Handled before the check for a value, since it takes none and may be the last argument.
        if (option == "--json") {
            options.json = true;
            continue;
        }
        // Whatever stands last without a value ends here: with a leading "--" it is said to need a
        // value, even if its name is unknown.
        if (i + 1 >= arguments.size()) {
            throw std::invalid_argument(option.rfind("--", 0) == 0
                                            ? option + " needs a value"
                                            : "unknown argument \"" + option + "\"");
        }
        // Moves past the value as well, so the value is taken as it stands, even if it begins with
        // "--". An option given twice keeps the later value.
        const std::string& value = arguments[++i];
        if (option == "--learner") {
            options.learnerCommand = value;
            hasLearner = true;
        } else if (option == "--policies") {
            options.policies = policyList(value);
        } else if (option == "--learners") {
            options.learners = static_cast<std::int32_t>(wholeNumber(option, value, 1, 1'000'000));
        } else if (option == "--days") {
            options.course.days = static_cast<std::int32_t>(wholeNumber(option, value, 1, 3650));
        } else if (option == "--sets-per-day") {
            // Sets start every 30 minutes from 17:00, so the fourteenth starts at 23:30; a
            // fifteenth would fall on midnight, in the next day.
            options.course.setsPerDay =
                static_cast<std::int32_t>(wholeNumber(option, value, 1, 14));
        } else if (option == "--test-after") {
            options.course.testAfterDays =
                static_cast<std::int32_t>(wholeNumber(option, value, 0, 3650));
        } else if (option == "--operation") {
            options.course.policy.operation = chosenOperation(
                indexIn(option, value, {"addition", "subtraction", "multiplication", "division"}));
        } else if (option == "--level") {
            options.course.policy.level =
                chosenLevel(indexIn(option, value, {"easy", "medium", "hard"}));
        } else if (option == "--target") {
            options.course.policy.target = targetOf(value);
        } else if (option == "--seed") {
            // Eighteen digits at most, which fits in the signed 64-bit number that wholeNumber
            // returns.
            options.seed =
                static_cast<std::uint64_t>(wholeNumber(option, value, 0, 999'999'999'999'999'999));
        } else if (option == "--jobs") {
            options.jobs = static_cast<std::int32_t>(wholeNumber(option, value, 1, 256));
        } else {
            throw std::invalid_argument("unknown option \"" + option + "\"");
        }
    }
    // An empty command counts as missing, because the shell would start, do nothing and end
    // without an answer.
    if (!hasLearner || options.learnerCommand.empty()) {
        throw std::invalid_argument("--learner 'COMMAND' is missing");
    }
    return options;
}

} // namespace tabulon::learning
