/*
 * Draws a question by trial: an operand pair is drawn for the level and drawn again until the
 * operation accepts it, then questionOver turns it into text, right answer and choices. A pair
 * given by the caller skips the drawing but must pass the same tests and ends in the same
 * questionOver. The order of draws decides the result: operands first, then the position of the
 * right answer, then the wrong answers.
 */
#include "question_generator.h"

#include <stdexcept>

namespace tabulon {

namespace {

struct OperandPair {
    std::int64_t first = 0;
    std::int64_t second = 0;
};

std::int64_t smallOperand(RandomSource& random) {
    return 1 + random.randomBelow(9);
}
std::int64_t largeOperand(RandomSource& random) {
    return 10 + random.randomBelow(90);
}

// Always the first operand's draw, then the second's.
OperandPair drawPair(Level level, RandomSource& random) {
    // Two statements fix the order of draws; as arguments of one call they could run either way
    // round.
    OperandPair pair;
    pair.first = level == Level::Easy ? smallOperand(random) : largeOperand(random);
    pair.second = level == Level::Hard ? largeOperand(random) : smallOperand(random);
    return pair;
}

// Integer division drops the remainder, so multiplying back shows whether there was one: 47 / 8 is
// 5 and 5 * 8 is 40, not 47. The second operand must not be 0.
bool divides(const OperandPair& pair) {
    return (pair.first / pair.second) * pair.second == pair.first;
}

// Subtraction never shows a result below 1, division only whole quotients; at Medium the
// two-digit first operand already guarantees the order.
bool isAcceptedQuestion(Operation operation, Level level, const OperandPair& pair) {
    // Equal operands part the two cases: 7 - 7 is refused because it gives 0, while 7 divided by 7
    // gives 1 and passes.
    switch (operation) {
    case Operation::Subtraction:
        return level == Level::Medium || pair.first > pair.second;
    case Operation::Division:
        return divides(pair) && (level == Level::Medium || pair.first >= pair.second);
    default:
        return true;
    }
}

std::int64_t rightResult(Operation operation, const OperandPair& pair) {
    return rightAnswerOf(operation, pair.first, pair.second);
}

// Wrong answers are worked out in 32 bits; no operand pair comes near that limit.
std::int32_t wrongResult(Operation operation, const OperandPair& pair) {
    return resultOf(operation, static_cast<std::int32_t>(pair.first),
                    static_cast<std::int32_t>(pair.second));
}

// Only these can produce a wrong answer of 0 or less: a Medium pair always has the larger first.
bool mustCheckWrongAnswersPositive(Operation operation, Level level) {
    // At Easy, 3 - 8 gives -5 and 3 / 8 gives 0, and neither pair is sifted before it becomes a
    // wrong answer.
    return (operation == Operation::Subtraction || operation == Operation::Division) &&
           level != Level::Medium;
}

bool allDifferent(const AnswerChoiceList& choices) {
    for (std::size_t i = 0; i < choices.size(); ++i) {
        for (std::size_t j = i + 1; j < choices.size(); ++j) {
            if (choices[i] == choices[j]) {
                return false;
            }
        }
    }
    return true;
}

// Fills every position but the right one with the result of a fresh pair, in ascending
// position order, drawing all three again until none is below 1 where that can happen.
void fillWrongAnswers(Operation operation, Level level, std::size_t rightIndex,
                      AnswerChoiceList& choices, RandomSource& random) {
    const bool checkPositive = mustCheckWrongAnswersPositive(operation, level);
    bool allPositive = false;
    while (!allPositive) {
        allPositive = true;
        // The round runs to its end even after a result below 1, so each round uses three pairs,
        // and the next round overwrites what this one wrote.
        for (std::size_t i = 0; i < choices.size(); ++i) {
            if (i == rightIndex) {
                continue;
            }
            const std::int32_t wrong = wrongResult(operation, drawPair(level, random));
            allPositive = allPositive && (!checkPositive || wrong >= 1);
            choices[i] = std::to_string(wrong);
        }
    }
}

// Mirrors the ranges of smallOperand and largeOperand; a change there must be made here too.
bool withinRange(std::int32_t operand, bool large) {
    return large ? operand >= 10 && operand <= 99 : operand >= 1 && operand <= 9;
}

// The question over an accepted pair: text, right answer, its position, then the wrong answers.
QuestionRecord questionOver(Operation operation, Level level, const OperandPair& pair,
                            RandomSource& random) {
    QuestionRecord record;
    record.QuestionText = questionText(operation, static_cast<std::int32_t>(pair.first),
                                       static_cast<std::int32_t>(pair.second));
    record.RightAnswer = std::to_string(rightResult(operation, pair));
    record.FirstOperand = static_cast<std::int32_t>(pair.first);
    record.SecondOperand = static_cast<std::int32_t>(pair.second);

    const auto rightIndex = static_cast<std::size_t>(random.randomBelow(kAnswerCount));
    record.AnswerChoices[rightIndex] = record.RightAnswer;
    // A wrong answer can equal another or the right one: for 47 + 8 a drawn 50 + 5 also gives 55.
    // All three are then drawn again, while the right answer keeps its place.
    do {
        fillWrongAnswers(operation, level, rightIndex, record.AnswerChoices, random);
    } while (!allDifferent(record.AnswerChoices));
    return record;
}

} // namespace

Operation chosenOperation(std::int16_t islemno) {
    if (const auto operation = operationNumbered(islemno)) {
        return *operation;
    }
    throw std::invalid_argument("operation number " + std::to_string(islemno) + " is not 1 to 4");
}

Level chosenLevel(std::int16_t levelno) {
    if (const auto level = levelNumbered(levelno)) {
        return *level;
    }
    throw std::invalid_argument("level number " + std::to_string(levelno) + " is not 1 to 3");
}

std::string questionText(Operation operation, std::int32_t first, std::int32_t second,
                         SignStyle signs) {
    return std::to_string(first) + " " + signOf(operation, signs) + " " + std::to_string(second) +
           " = ?";
}

std::int64_t rightAnswerOf(Operation operation, std::int64_t first, std::int64_t second) {
    return resultOf(operation, first, second);
}

// Has no limit on tries, so each operation and level needs at least one accepted pair. Easy
// subtraction accepts 36 of its 81 pairs, from 2 - 1 to 9 - 8.
QuestionRecord generateQuestion(Operation operation, Level level, RandomSource& random) {
    OperandPair pair = drawPair(level, random);
    while (!isAcceptedQuestion(operation, level, pair)) {
        pair = drawPair(level, random);
    }
    return questionOver(operation, level, pair, random);
}

bool isAskablePair(Operation operation, Level level, std::int32_t first, std::int32_t second) {
    // The range tests come first and end the check early, so a second operand of 0 never reaches
    // the division.
    return withinRange(first, level != Level::Easy) && withinRange(second, level == Level::Hard) &&
           isAcceptedQuestion(operation, level, {first, second});
}

QuestionRecord questionForPair(Operation operation, Level level, std::int32_t first,
                               std::int32_t second, RandomSource& random) {
    // Refused before the first draw, so a bad pair leaves the random source where it was.
    if (!isAskablePair(operation, level, first, second)) {
        throw std::invalid_argument("operands " + std::to_string(first) + " and " +
                                    std::to_string(second) + " are no question of this level");
    }
    return questionOver(operation, level, {first, second}, random);
}

} // namespace tabulon
