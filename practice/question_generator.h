#pragma once

#include "arithmetic/operation.h"
#include "platform/random_source.h"

#include <array>
#include <cstdint>
#include <string>

namespace tabulon {

inline constexpr int kAnswerCount = 4;
using AnswerChoiceList = std::array<std::string, kAnswerCount>;

// One multiple-choice question: the text ("47 + 8 = ?"), the right answer as decimal text, and
// four different answer texts in the order of the answer buttons, one of them the right answer;
// with the operands as shown, left and right of the sign.
struct QuestionRecord {
    std::string QuestionText;
    std::string RightAnswer;
    AnswerChoiceList AnswerChoices;
    std::int32_t FirstOperand = 0;
    std::int32_t SecondOperand = 0;
};

// The operation and level of the numbers the practice loop keeps (1 addition, 2 subtraction,
// 3 multiplication, 4 division; 1 Easy, 2 Medium, 3 Hard); each throws std::invalid_argument for
// any other number.
Operation chosenOperation(std::int16_t islemno);
Level chosenLevel(std::int16_t levelno);

QuestionRecord generateQuestion(Operation operation, Level level, RandomSource& random);

// "47 + 8 = ?", with the signs of the style.
std::string questionText(Operation operation, std::int32_t first, std::int32_t second,
                         SignStyle signs = SignStyle::Standard);

// The right answer of `first` and `second` under the operation, in 64 bits; division drops the
// remainder.
std::int64_t rightAnswerOf(Operation operation, std::int64_t first, std::int64_t second);

// Whether the operands are within the level's ranges and would be accepted as a question of
// the operation.
bool isAskablePair(Operation operation, Level level, std::int32_t first, std::int32_t second);

// The question over the given operands, an askable pair: its right position and wrong answers
// are drawn as for any generated question.
QuestionRecord questionForPair(Operation operation, Level level, std::int32_t first,
                               std::int32_t second, RandomSource& random);

} // namespace tabulon
