/*
 * Decides whether a plan can be played and, if not, which single message the learner gets.
 * firstProblem() runs its checks in a fixed order and stops at the first that fails;
 * planProblemText() wraps the result as MarkedText, and planProblem() and requirePlayable() go
 * through it. The plain field checks come first because the last step builds an OperationPool for
 * each operation and counts on its tables and ranges being within bounds.
 */
#include "plan.h"
#include "plan_pool.h"

#include <algorithm>
#include <utility>

namespace tabulon::plans {

namespace {

// Long enough for "7 and 8 times tables, typed, 2 minutes", short enough for a menu item.
constexpr std::size_t kMaxNameBytes = 60;

template <typename List> bool offers(const List& list, std::int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool withinOperands(const OperandRange& range) {
    return range.low >= kLowestOperand && range.high <= kHighestOperand && range.low <= range.high;
}

const char* timeProblem(const Plan& plan) {
    switch (plan.timeMode) {
    case TimeMode::Sprint:
        return offers(kSprintSeconds, plan.seconds)
                   ? ""
                   : TABULON_TR("tabulon", "A sprint lasts 60, 120 or 300 seconds.");
    case TimeMode::PerQuestion:
        return offers(kLimitSeconds, plan.seconds)
                   ? ""
                   : TABULON_TR("tabulon", "A question's time is 5, 10 or 20 seconds.");
    // An untimed plan's seconds aren't looked at, whatever they hold.
    default:
        return "";
    }
}

// The first problem of the plan, as marked; an operation's problem names that operation.
struct Problem {
    // Not to be null: an empty text stands for no problem, and planProblemText() reads its first
    // character.
    const char* text = "";
    const char* operation = "";
};

Problem firstProblem(const Plan& plan) {
    // Catches an empty name as well as one of spaces alone.
    if (plan.name.find_first_not_of(' ') == std::string::npos) {
        return {TABULON_TR("tabulon", "Give the plan a name.")};
    }
    if (plan.name.size() > kMaxNameBytes ||
        plan.name.find_first_of("\r\n\t") != std::string::npos) {
        return {TABULON_TR("tabulon", "A plan's name is one line of at most 60 characters.")};
    }
    if (plan.operations.empty()) {
        return {TABULON_TR("tabulon", "Choose at least one operation.")};
    }
    const bool tabled = plan.operations.contains(Operation::Multiplication) ||
                        plan.operations.contains(Operation::Division);
    if (tabled && plan.tables.empty()) {
        return {TABULON_TR("tabulon", "Choose at least one table for multiplication or division.")};
    }
    // Checked even when no chosen operation uses the tables, unlike the ranges below.
    if (std::any_of(plan.tables.begin(), plan.tables.end(),
                    [](std::int32_t t) { return t < kLowestTable || t > kHighestTable; })) {
        return {TABULON_TR("tabulon", "The tables go from 0 to 12.")};
    }
    const bool ranged = plan.operations.contains(Operation::Addition) ||
                        plan.operations.contains(Operation::Subtraction);
    if (ranged && (!withinOperands(plan.left) || !withinOperands(plan.right))) {
        return {TABULON_TR("tabulon",
                           "Each range goes from a smaller to a larger number, within 0 to 999.")};
    }
    if (!offers(kSetLengths, plan.setLength)) {
        return {TABULON_TR("tabulon", "A set has 10, 20, 30 or 50 questions.")};
    }
    if (const char* problem = timeProblem(plan); *problem != '\0') {
        return {problem};
    }
    for (const Operation operation : plan.operations) {
        const OperationPool pool(plan, operation);
        // By now an empty pool has only two causes: division with table 0 alone, or subtraction
        // with no result at zero or above. Multiplication with a table and addition over valid
        // ranges have at least one question.
        if (pool.empty()) {
            return {operation == Operation::Division
                        ? TABULON_TR("tabulon", "Division needs a table other than 0.")
                        : TABULON_TR("tabulon", "Every subtraction of these ranges goes below "
                                                "zero: allow it, or change the ranges.")};
        }
        // The wrong choices are results of the same pool, so four different ones must exist.
        // Adding 0 to 1 and 0 to 1 gives only 0, 1 and 2, which is refused for choices but
        // accepted when typed.
        if (plan.answerMode == AnswerMode::Choices && pool.distinctResults() < 4) {
            return {TABULON_TR("tabulon", "%1 gives fewer than four different answers here: "
                                          "add tables, widen the ranges or type the answers."),
                    about(operation).name};
        }
    }
    return {};
}

} // namespace

MarkedText planProblemText(const Plan& plan) {
    const Problem problem = firstProblem(plan);
    if (*problem.text == '\0') {
        return {};
    }
    // The operation's name goes in as marked text too, not as finished words, so it can be shown
    // in the learner's language with the sentence around it.
    MarkedText operation =
        *problem.operation != '\0' ? MarkedText::pattern(problem.operation) : MarkedText();
    return MarkedText::pattern(problem.text, {std::move(operation)});
}

std::string planProblem(const Plan& plan, const ShownText& shown) {
    return planProblemText(plan).shown(shown);
}

void requirePlayable(const Plan& plan) {
    if (MarkedText problem = planProblemText(plan); !problem.empty()) {
        throw MarkedError<std::invalid_argument>(std::move(problem));
    }
}

} // namespace tabulon::plans
