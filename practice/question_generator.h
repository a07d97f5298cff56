#pragma once

#include "platform/random_source.h"

#include <array>
#include <cstdint>
#include <string>

namespace tabulon {

inline constexpr int kAnswerCount = 4;
using AnswerChoiceList = std::array<std::string, kAnswerCount>;

// One multiple-choice question: the text ("47 + 8 = ?"), the right answer as decimal text, and
// four different answer texts in the order of the answer buttons, one of them the right answer.
struct QuestionRecord {
    std::string QuestionText;
    std::string RightAnswer;
    AnswerChoiceList AnswerChoices;
};

// Operation 1 addition, 2 subtraction, 3 multiplication, 4 division; level 1 Easy, 2 Medium,
// 3 Hard. Throws std::invalid_argument for any other operation or level.
QuestionRecord generateQuestion(std::int16_t islemno, std::int16_t levelno, RandomSource& random);

} // namespace tabulon
