/*
 * Writes a plan as key=value fields, each closed by a semicolon, with the name last, and reads it
 * back. planFromText() cuts off one field at a time and hands it to readField(), whose helpers
 * return nothing or false on bad input. A single bad, missing or repeated field rejects the whole
 * text, and what reads must still pass planProblem(). A new field needs a place in planText(), in
 * readField() and in the count at the end, after which texts stored without it no longer read.
 */
#include "plan_text.h"

#include "text/integer_text.h"

#include <map>

namespace tabulon::plans {

namespace {

constexpr std::string_view kNameField = "name=";

struct TimeName {
    TimeMode mode;
    std::string_view name;
};
// Used for writing and reading, so stored plans contain these names: renaming one makes older
// texts unreadable.
constexpr TimeName kTimeNames[] = {
    {TimeMode::Untimed, "none"}, {TimeMode::Sprint, "sprint"}, {TimeMode::PerQuestion, "each"}};

template <typename Numbers> std::string joined(const Numbers& numbers) {
    std::string text;
    for (const auto n : numbers) {
        text += (text.empty() ? "" : ",") + std::to_string(static_cast<std::int32_t>(n));
    }
    return text;
}

std::string rangeText(const OperandRange& range) {
    return std::to_string(range.low) + "-" + std::to_string(range.high);
}

std::optional<std::int32_t> number(std::string_view text) {
    return integerFromText(text);
}

// Empty text gives an empty set, not a failure: a plan of addition alone may have no tables. One
// bad number fails the whole list, and repeats collapse in the set.
std::optional<std::set<std::int32_t>> numbers(std::string_view text) {
    std::set<std::int32_t> result;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const auto n = number(text.substr(0, comma));
        if (!n) {
            return std::nullopt;
        }
        result.insert(*n);
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    }
    return result;
}

std::optional<OperandRange> range(std::string_view text) {
    // The low end may itself be negative in a hand-edited file: split at the last dash.
    const std::size_t dash = text.rfind('-');
    // "-5-10" splits into -5 and 10, while "-5" has its only dash at 0 and so no low end.
    if (dash == std::string_view::npos || dash == 0) {
        return std::nullopt;
    }
    const auto low = number(text.substr(0, dash));
    const auto high = number(text.substr(dash + 1));
    if (!low || !high) {
        return std::nullopt;
    }
    return OperandRange{*low, *high};
}

std::optional<bool> flag(std::string_view text) {
    if (text == "0" || text == "1") {
        return text == "1";
    }
    return std::nullopt;
}

bool readTime(std::string_view text, Plan& plan) {
    const std::size_t colon = text.find(':');
    for (const TimeName& row : kTimeNames) {
        if (text.substr(0, colon) == row.name) {
            plan.timeMode = row.mode;
            if (row.mode == TimeMode::Untimed) {
                // No seconds may follow: "none" reads, "none:5" doesn't.
                return colon == std::string_view::npos;
            }
            const auto seconds =
                colon == std::string_view::npos ? std::nullopt : number(text.substr(colon + 1));
            // "sprint:60" gives 60, and a bare "sprint" fails. Whether the plan may last that long
            // is left to planProblem().
            plan.seconds = seconds.value_or(0);
            return seconds.has_value();
        }
    }
    return false;
}

// May leave the plan half changed when it returns false; planFromText() then drops it.
bool readField(std::string_view key, std::string_view value, Plan& plan) {
    if (key == "ops") {
        const auto ops = numbers(value);
        if (!ops) {
            return false;
        }
        for (const std::int32_t n : *ops) {
            const auto operation = operationNumbered(n);
            if (!operation) {
                return false;
            }
            plan.operations.insert(*operation);
        }
        return true;
    }
    if (key == "tables") {
        const auto tables = numbers(value);
        plan.tables = tables.value_or(std::set<std::int32_t>{});
        return tables.has_value();
    }
    if (key == "left" || key == "right") {
        const auto read = range(value);
        (key == "left" ? plan.left : plan.right) = read.value_or(OperandRange{});
        return read.has_value();
    }
    if (key == "below" || key == "show") {
        const auto read = flag(value);
        (key == "below" ? plan.belowZero : plan.showAnswerAfterMiss) = read.value_or(false);
        return read.has_value();
    }
    if (key == "length") {
        const auto read = number(value);
        plan.setLength = read.value_or(0);
        return read.has_value();
    }
    if (key == "answer") {
        plan.answerMode = value == "typed" ? AnswerMode::Typed : AnswerMode::Choices;
        return value == "typed" || value == "choices";
    }
    if (key == "time") {
        return readTime(value, plan);
    }
    return false;
}

} // namespace

std::string planText(const Plan& plan) {
    std::string time;
    for (const TimeName& row : kTimeNames) {
        if (row.mode == plan.timeMode) {
            time = row.name;
        }
    }
    // The seconds of an untimed plan aren't written, so they come back as 0.
    if (plan.timeMode != TimeMode::Untimed) {
        time += ":" + std::to_string(plan.seconds);
    }
    return "ops=" + joined(plan.operations) + ";tables=" + joined(plan.tables) +
           ";left=" + rangeText(plan.left) + ";right=" + rangeText(plan.right) +
           ";below=" + (plan.belowZero ? "1" : "0") + ";length=" + std::to_string(plan.setLength) +
           ";answer=" + (plan.answerMode == AnswerMode::Typed ? "typed" : "choices") +
           ";time=" + time + ";show=" + (plan.showAnswerAfterMiss ? "1" : "0") + ";" +
           std::string(kNameField) + plan.name;
}

std::optional<Plan> planFromText(std::string_view text) {
    Plan plan;
    // The keys are views into the caller's text; remove_prefix() moves only the local view, so
    // they stay valid.
    std::map<std::string_view, bool> seen;
    // The name isn't escaped: it is all that follows the first field starting with name=, so it
    // may hold a semicolon or an equals sign itself.
    while (!text.starts_with(kNameField)) {
        const std::size_t end = text.find(';');
        const std::size_t equals = text.find('=');
        // Also true when there is no equals sign at all, since npos is greater than any position
        // found.
        if (end == std::string_view::npos || equals > end) {
            return std::nullopt;
        }
        const std::string_view key = text.substr(0, equals);
        if (seen[key] || !readField(key, text.substr(equals + 1, end - equals - 1), plan)) {
            return std::nullopt;
        }
        seen[key] = true;
        text.remove_prefix(end + 1);
    }
    plan.name = std::string(text.substr(kNameField.size()));
    // readField() knows nine keys and repeats were refused above, so a count of 9 means each came
    // exactly once; the name isn't among them.
    if (seen.size() != 9 || !planProblem(plan).empty()) {
        return std::nullopt;
    }
    return plan;
}

} // namespace tabulon::plans
