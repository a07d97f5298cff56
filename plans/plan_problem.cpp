#include "plan.h"
#include "plan_pool.h"

#include <algorithm>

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

std::string timeProblem(const Plan& plan) {
    switch (plan.timeMode) {
    case TimeMode::Sprint:
        return offers(kSprintSeconds, plan.seconds) ? "" : "A sprint lasts 60, 120 or 300 seconds.";
    case TimeMode::PerQuestion:
        return offers(kLimitSeconds, plan.seconds) ? ""
                                                   : "A question's time is 5, 10 or 20 seconds.";
    default:
        return "";
    }
}

} // namespace

std::string planProblem(const Plan& plan) {
    if (plan.name.find_first_not_of(' ') == std::string::npos) {
        return "Give the plan a name.";
    }
    if (plan.name.size() > kMaxNameBytes ||
        plan.name.find_first_of("\r\n\t") != std::string::npos) {
        return "A plan's name is one line of at most 60 characters.";
    }
    if (plan.operations.empty()) {
        return "Choose at least one operation.";
    }
    const bool tabled = plan.operations.contains(Operation::Multiplication) ||
                        plan.operations.contains(Operation::Division);
    if (tabled && plan.tables.empty()) {
        return "Choose at least one table for multiplication or division.";
    }
    if (std::any_of(plan.tables.begin(), plan.tables.end(),
                    [](std::int32_t t) { return t < kLowestTable || t > kHighestTable; })) {
        return "The tables go from 0 to 12.";
    }
    const bool ranged = plan.operations.contains(Operation::Addition) ||
                        plan.operations.contains(Operation::Subtraction);
    if (ranged && (!withinOperands(plan.left) || !withinOperands(plan.right))) {
        return "Each range goes from a smaller to a larger number, within 0 to 999.";
    }
    if (!offers(kSetLengths, plan.setLength)) {
        return "A set has 10, 20, 30 or 50 questions.";
    }
    if (const std::string problem = timeProblem(plan); !problem.empty()) {
        return problem;
    }
    for (const Operation operation : plan.operations) {
        const OperationPool pool(plan, operation);
        if (pool.empty()) {
            return operation == Operation::Division
                       ? "Division needs a table other than 0."
                       : "Every subtraction of these ranges goes below zero: allow it, or change "
                         "the ranges.";
        }
        if (plan.answerMode == AnswerMode::Choices && pool.distinctResults() < 4) {
            return std::string(about(operation).name) +
                   " gives fewer than four different answers here: add tables, widen the ranges "
                   "or type the answers.";
        }
    }
    return "";
}

} // namespace tabulon::plans
