#pragma once

#include "arithmetic/operation.h"
#include "text/marked_text.h"

#include <array>
#include <cstdint>
#include <set>
#include <string>

namespace tabulon::plans {

enum class AnswerMode { Choices, Typed };
enum class TimeMode { Untimed, Sprint, PerQuestion };

// The lengths of a set a plan offers; the first is the standard set's.
inline constexpr std::array<std::int32_t, 4> kSetLengths{10, 20, 30, 50};
inline constexpr std::array<std::int32_t, 3> kSprintSeconds{60, 120, 300};
inline constexpr std::array<std::int32_t, 3> kLimitSeconds{5, 10, 20};

// The tables of multiplication and division.
inline constexpr std::int32_t kLowestTable = 0;
inline constexpr std::int32_t kHighestTable = 12;
// Operands of addition and subtraction stay small enough to type and to read aloud.
inline constexpr std::int32_t kLowestOperand = 0;
inline constexpr std::int32_t kHighestOperand = 999;

struct OperandRange {
    std::int32_t low = 0;
    std::int32_t high = 0;
    bool operator==(const OperandRange&) const = default;
};

// What a learner practises and how: the pool of questions, the way of answering and the clock.
struct Plan {
    // 0 for a plan not yet saved; saved plans keep theirs for good, so the history follows a
    // plan through a change of name.
    std::int32_t id = 0;
    std::string name;
    std::set<Operation> operations;
    // Multiplication asks each chosen table times 0 to 12, either way round; division asks the
    // products of a chosen table back, divided by the table (never by 0).
    std::set<std::int32_t> tables;
    // Addition and subtraction: the left operand from `left`, the right one from `right`.
    OperandRange left{0, 10};
    OperandRange right{0, 10};
    bool belowZero = false;
    std::int32_t setLength = kSetLengths[0];
    AnswerMode answerMode = AnswerMode::Choices;
    TimeMode timeMode = TimeMode::Untimed;
    // Of the whole sprint, or of each question.
    std::int32_t seconds = 0;
    bool showAnswerAfterMiss = false;

    bool operator==(const Plan&) const = default;
};

// Why the plan can't be played or saved as it is, in the learner's words; empty when it can.
MarkedText planProblemText(const Plan& plan);
std::string planProblem(const Plan& plan, const ShownText& shown = untranslated);
// Throws std::invalid_argument with planProblemText()'s words when the plan can't be played.
void requirePlayable(const Plan& plan);

} // namespace tabulon::plans
