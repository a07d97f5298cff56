#include "outlook_text.h"

#include "progress_figures.h"
#include "text/local_time_text.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <vector>

namespace tabulon {

namespace {

constexpr double kKnownFrom = 0.8;
constexpr double kWeakBelow = 0.5;
constexpr std::size_t kDueNamed = 5;

std::string localMinute(std::int64_t seconds) {
    return localTimeText(static_cast<std::time_t>(seconds), "%Y-%m-%d %H:%M");
}

std::string factOf(const history::FactOutlook& outlook) {
    history::FactFigure fact;
    fact.operation = outlook.operation;
    fact.left = outlook.left;
    fact.right = outlook.right;
    return factText(fact);
}

} // namespace

std::string outlookText(const history::FactOutlook& outlook, std::int64_t now) {
    std::string text = "chance now " + std::to_string(std::lround(outlook.chance * 100)) + " %, ";
    if (!outlook.dueAt) {
        return text + "not due within a year";
    }
    if (*outlook.dueAt <= now) {
        return text + "due now";
    }
    return text + "next due " + localMinute(*outlook.dueAt);
}

history::FactState outlookState(double chance) {
    if (chance >= kKnownFrom) {
        return history::FactState::Known;
    }
    return chance < kWeakBelow ? history::FactState::Weak : history::FactState::Learning;
}

std::string outlookSummary(const history::ProgressReport& report, Operation operation) {
    std::vector<const history::FactOutlook*> due;
    for (const history::FactOutlook& outlook : report.outlooks) {
        if (outlook.operation == operation && outlook.dueAt && *outlook.dueAt <= report.outlookAt) {
            due.push_back(&outlook);
        }
    }
    std::stable_sort(due.begin(), due.end(),
                     [](const auto* a, const auto* b) { return a->chance < b->chance; });
    std::string text = "Each cell: the chance now of a right answer within 3 s, in per cent. ";
    if (due.empty()) {
        return text + "Nothing is due now.";
    }
    text += "Due now: ";
    for (std::size_t i = 0; i < std::min(due.size(), kDueNamed); ++i) {
        const bool last = i + 1 == due.size();
        text += (i == 0 ? "" : last ? " and " : ", ") + factOf(*due[i]);
    }
    if (due.size() > kDueNamed) {
        text += " and " + std::to_string(due.size() - kDueNamed) + " more";
    }
    return text + ".";
}

} // namespace tabulon
