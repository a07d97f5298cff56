/*
 * Builds multiple-choice arithmetic questions by drawing operand pairs until one suits the
 * operation and level. questionOver then adds the text, the right answer, its position and three
 * wrong answers, which are the results of other random pairs of the same level. generateQuestion
 * and questionForPair differ only in where the operands come from and share that last step. The
 * order of the draws is part of the behaviour: with a repeatable random source, an added or moved
 * draw changes the questions that follow.
 */
#include "question_generator.h"

#include <stdexcept>

namespace tabulon {

namespace {

enum Operation : std::int16_t { Addition = 1, Subtraction = 2, Multiplication = 3, Division = 4 };
enum Level : std::int16_t { Easy = 1, Medium = 2, Hard = 3 };

struct OperandPair {
    std::int64_t first = 0;
    std::int64_t second = 0;
};

// From 1 to 9; leaving out 0 also keeps every drawn divisor valid.
std::int64_t smallOperand(RandomSource& random) {
    return 1 + random.randomBelow(9);
}
std::int64_t largeOperand(RandomSource& random) {
    return 10 + random.randomBelow(90);
}

// Always the first operand's draw, then the second's.
OperandPair drawPair(std::int16_t levelno, RandomSource& random) {
    // Easy pairs two one-digit numbers, Medium a two-digit with a one-digit number, Hard two
    // two-digit numbers.
    OperandPair pair;
    pair.first = levelno == Easy ? smallOperand(random) : largeOperand(random);
    pair.second = levelno == Hard ? largeOperand(random) : smallOperand(random);
    return pair;
}

bool divides(const OperandPair& pair) {
    // Integer division drops the remainder: 7 / 2 gives 3, and 3 * 2 is not 7, so the pair is
    // refused. The second operand must not be 0.
    return (pair.first / pair.second) * pair.second == pair.first;
}

// Subtraction never shows a result below 1, division only whole quotients; at Medium the
// two-digit first operand already guarantees the order.
bool isAcceptedQuestion(std::int16_t islemno, std::int16_t levelno, const OperandPair& pair) {
    switch (islemno) {
    case Subtraction:
        // Equal operands are refused here, as 5 - 5 would show 0, but accepted for division, where
        // 5 / 5 is 1.
        return levelno == Medium || pair.first > pair.second;
    case Division:
        return divides(pair) && (levelno == Medium || pair.first >= pair.second);
    default:
        return true;
    }
}

const char* operationSign(std::int16_t islemno) {
    switch (islemno) {
    case Addition:
        return "+";
    case Subtraction:
        return "-";
    case Multiplication:
        return "x";
    // Only division gets this far, because both public makers check the operation number first.
    default:
        return "\xC3\xB7";
    }
}

std::int64_t rightResult(std::int16_t islemno, const OperandPair& pair) {
    switch (islemno) {
    case Addition:
        return pair.first + pair.second;
    case Subtraction:
        return pair.first - pair.second;
    case Multiplication:
        return pair.first * pair.second;
    default:
        return pair.first / pair.second;
    }
}

// Wrong answers are worked out in 32 bits; no operand pair comes near that limit.
std::int32_t wrongResult(std::int16_t islemno, const OperandPair& pair) {
    const auto first = static_cast<std::int32_t>(pair.first);
    const auto second = static_cast<std::int32_t>(pair.second);
    switch (islemno) {
    case Addition:
        return first + second;
    case Subtraction:
        return first - second;
    case Multiplication:
        return first * second;
    // Pairs for wrong answers are not filtered, so the quotient may be cut: 7 / 2 gives 3, and 3 /
    // 7 gives 0, which fillWrongAnswers then refuses.
    default:
        return first / second;
    }
}

// Only these can produce a wrong answer of 0 or less: a Medium pair always has the larger first.
bool mustCheckWrongAnswersPositive(std::int16_t islemno, std::int16_t levelno) {
    // The tightest Medium pair, 10 and 9, still gives 10 - 9 = 1 and 10 / 9 = 1.
    return (islemno == Subtraction || islemno == Division) && levelno != Medium;
}

bool allDifferent(const AnswerChoiceList& choices) {
    for (std::size_t i = 0; i < choices.size(); ++i) {
        for (std::size_t j = i + 1; j < choices.size(); ++j) {
            // Comparing text is enough, since std::to_string writes each integer in just one way.
            if (choices[i] == choices[j]) {
                return false;
            }
        }
    }
    return true;
}

// Fills every position but the right one with the result of a fresh pair, in ascending
// position order, drawing all three again until none is below 1 where that can happen.
void fillWrongAnswers(std::int16_t islemno, std::int16_t levelno, std::size_t rightIndex,
                      AnswerChoiceList& choices, RandomSource& random) {
    const bool checkPositive = mustCheckWrongAnswersPositive(islemno, levelno);
    bool allPositive = false;
    while (!allPositive) {
        allPositive = true;
        for (std::size_t i = 0; i < choices.size(); ++i) {
            if (i == rightIndex) {
                continue;
            }
            const std::int32_t wrong = wrongResult(islemno, drawPair(levelno, random));
            // A bad result doesn't end the round: all three pairs are still drawn, so each round
            // takes six random numbers.
            allPositive = allPositive && (!checkPositive || wrong >= 1);
            choices[i] = std::to_string(wrong);
        }
    }
}

void checkRanges(std::int16_t islemno, std::int16_t levelno) {
    if (islemno < Addition || islemno > Division) {
        throw std::invalid_argument("operation number " + std::to_string(islemno) +
                                    " is not 1 to 4");
    }
    if (levelno < Easy || levelno > Hard) {
        throw std::invalid_argument("level number " + std::to_string(levelno) + " is not 1 to 3");
    }
}

bool withinRange(std::int32_t operand, bool large) {
    return large ? operand >= 10 && operand <= 99 : operand >= 1 && operand <= 9;
}

// The question over an accepted pair: text, right answer, its position, then the wrong answers.
QuestionRecord questionOver(std::int16_t islemno, std::int16_t levelno, const OperandPair& pair,
                            RandomSource& random) {
    QuestionRecord record;
    record.QuestionText = std::to_string(pair.first) + " " + operationSign(islemno) + " " +
                          std::to_string(pair.second) + " = ?";
    record.RightAnswer = std::to_string(rightResult(islemno, pair));
    record.FirstOperand = static_cast<std::int32_t>(pair.first);
    record.SecondOperand = static_cast<std::int32_t>(pair.second);

    const auto rightIndex = static_cast<std::size_t>(random.randomBelow(kAnswerCount));
    record.AnswerChoices[rightIndex] = record.RightAnswer;
    // A duplicate discards all three wrong answers, while the right one keeps its place. Even Easy
    // subtraction has the results 1 to 8, so four different ones can be found.
    do {
        fillWrongAnswers(islemno, levelno, rightIndex, record.AnswerChoices, random);
    } while (!allDifferent(record.AnswerChoices));
    return record;
}

} // namespace

QuestionRecord generateQuestion(std::int16_t islemno, std::int16_t levelno, RandomSource& random) {
    checkRanges(islemno, levelno);
    OperandPair pair = drawPair(levelno, random);
    // Drawing both operands again, rather than adjusting one, keeps every accepted pair equally
    // likely if the source is even.
    while (!isAcceptedQuestion(islemno, levelno, pair)) {
        pair = drawPair(levelno, random);
    }
    return questionOver(islemno, levelno, pair, random);
}

bool isAskablePair(std::int16_t islemno, std::int16_t levelno, std::int32_t first,
                   std::int32_t second) {
    // The order of the tests matters: the range check rules out a second operand of 0 before
    // isAcceptedQuestion divides by it.
    return islemno >= Addition && islemno <= Division && levelno >= Easy && levelno <= Hard &&
           withinRange(first, levelno != Easy) && withinRange(second, levelno == Hard) &&
           isAcceptedQuestion(islemno, levelno, {first, second});
}

QuestionRecord questionForPair(std::int16_t islemno, std::int16_t levelno, std::int32_t first,
                               std::int32_t second, RandomSource& random) {
    // Goes before the pair check so that a bad operation or level is reported as such, not as bad
    // operands.
    checkRanges(islemno, levelno);
    if (!isAskablePair(islemno, levelno, first, second)) {
        throw std::invalid_argument("operands " + std::to_string(first) + " and " +
                                    std::to_string(second) + " are no question of this level");
    }
    return questionOver(islemno, levelno, {first, second}, random);
}

} // namespace tabulon
