/*
 * Pins down the exact order in which generateQuestion draws its random numbers. Each row holds a
 * script of numbers for ScriptedRandom and the question, choices and number of tries that must
 * follow from it. The test compares the finished record and also the bounds the generator asked
 * for, which expectedBounds rebuilds from the level and the tries. A second group passes operation
 * and level numbers outside the valid range and expects an exception before the first draw.
 */
#include "practice/question_generator.h"
#include "tests/support/fakes.h"

#include <array>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace tabulon {
namespace {

using test::ScriptedRandom;

struct ScriptedQuestion {
    const char* name;
    Operation operation;
    Level level;
    // Numbers count from 0, so the low end of the range is added. In the first row 6 and 4 give 7
    // + 5, and 2 puts the right answer third. The pairs 0 0, 8 8 and 2 3 give the wrong answers 2,
    // 18 and 7, which fill the free positions in order.
    std::vector<std::int32_t> script;
    std::string questionText;
    std::string rightAnswer;
    std::array<std::string, 4> choices;
    int questionTries; // pairs drawn before one was accepted, the accepted one included
    int wrongTries;    // rounds of three wrong answers
};

// Test names in listings show the row's name, not its bytes.
void PrintTo(const ScriptedQuestion& row, std::ostream* out) {
    *out << row.name;
}

// The bounds a question asks of the source: a pair per try of the question, the right
// position, then three pairs per round of wrong answers.
std::vector<std::int32_t> expectedBounds(const ScriptedQuestion& row) {
    // A bound of 9 stands for the operands 1 to 9 and a bound of 90 for 10 to 99, so a medium
    // question asks for 90, then 9.
    const std::int32_t firstBound = row.level == Level::Easy ? 9 : 90;
    const std::int32_t secondBound = row.level == Level::Hard ? 90 : 9;
    std::vector<std::int32_t> bounds;
    auto addPairs = [&](int count) {
        for (int i = 0; i < count; ++i) {
            bounds.push_back(firstBound);
            bounds.push_back(secondBound);
        }
    };
    addPairs(row.questionTries);
    bounds.push_back(4);
    // A round draws all three pairs before it is judged, so one bad answer costs six more numbers.
    // Two question tries and two rounds make 4 + 1 + 12 = 17 draws.
    addPairs(3 * row.wrongTries);
    return bounds;
}

class ScriptedQuestionTest : public testing::TestWithParam<ScriptedQuestion> {};

TEST_P(ScriptedQuestionTest, FollowsTheOrderOfDraws) {
    const ScriptedQuestion& row = GetParam();
    ScriptedRandom random(row.script);

    const QuestionRecord record = generateQuestion(row.operation, row.level, random);

    EXPECT_EQ(record.QuestionText, row.questionText);
    EXPECT_EQ(record.RightAnswer, row.rightAnswer);
    EXPECT_EQ(record.AnswerChoices, row.choices);
    // The script must be used up, and the bounds must match one by one. An extra draw, a missing
    // one or a swapped pair of operands at medium level fails here even if the record looks right.
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(random.bounds, expectedBounds(row));
}

// In the easy division row the first round gives 9, 2 and 1; the 2 comes from 5 / 2 truncated and
// equals the right answer, so the whole round is dropped. In the hard division row 15 and 30 are
// refused as a question, 40 and 20 are taken, and the first round falls because 10 / 11 is 0.
INSTANTIATE_TEST_SUITE_P(
    Generator, ScriptedQuestionTest,
    testing::Values(ScriptedQuestion{"AdditionEasyRightAnswerAtThirdPosition",
                                     Operation::Addition,
                                     Level::Easy,
                                     {6, 4, 2, 0, 0, 8, 8, 2, 3},
                                     "7 + 5 = ?",
                                     "12",
                                     {"2", "18", "12", "7"},
                                     1,
                                     1},
                    ScriptedQuestion{"DivisionEasyWrongAnswerEqualToRightOneDrawsAllThreeAgain",
                                     Operation::Division,
                                     Level::Easy,
                                     {5, 2, 3, 8, 0, 4, 1, 0, 0, 6, 6, 2, 0, 8, 1},
                                     "6 \xC3\xB7 3 = ?",
                                     "2",
                                     {"1", "3", "4", "2"},
                                     1,
                                     2},
                    ScriptedQuestion{"SubtractionEasyNegativeWrongAnswerDrawsAllThreeAgain",
                                     Operation::Subtraction,
                                     Level::Easy,
                                     {4, 1, 0, 1, 4, 8, 0, 6, 2, 5, 0, 8, 1, 7, 6},
                                     "5 - 2 = ?",
                                     "3",
                                     {"3", "5", "7", "1"},
                                     1,
                                     2},
                    ScriptedQuestion{"SubtractionMediumTwoDigitNumberFirst",
                                     Operation::Subtraction,
                                     Level::Medium,
                                     {37, 7, 3, 0, 8, 89, 0, 10, 4},
                                     "47 - 8 = ?",
                                     "39",
                                     {"1", "98", "15", "39"},
                                     1,
                                     1},
                    ScriptedQuestion{"DivisionHardRejectsSmallerFirstAndZeroWrongAnswer",
                                     Operation::Division,
                                     Level::Hard,
                                     {5, 20, 30, 10, 1, 0, 1, 80, 0, 50, 10, 89, 23, 40, 0, 60, 0},
                                     "40 \xC3\xB7 20 = ?",
                                     "2",
                                     {"3", "2", "5", "7"},
                                     2,
                                     2},
                    ScriptedQuestion{"MultiplicationHardTwoLargeOperands",
                                     Operation::Multiplication,
                                     Level::Hard,
                                     {89, 89, 0, 0, 0, 0, 1, 5, 5},
                                     "99 x 99 = ?",
                                     "9801",
                                     {"9801", "100", "110", "225"},
                                     1,
                                     1}),
    [](const testing::TestParamInfo<ScriptedQuestion>& instance) { return instance.param.name; });

// Holds the raw numbers, since the enums have no names for values such as 0 or 5.
struct InvalidChoice {
    const char* name;
    std::int16_t islemno;
    std::int16_t levelno;
};

void PrintTo(const InvalidChoice& row, std::ostream* out) {
    *out << row.name;
}

class InvalidChoiceTest : public testing::TestWithParam<InvalidChoice> {};

TEST_P(InvalidChoiceTest, ThrowsBeforeDrawing) {
    // The empty script offers no numbers, and the empty list of bounds afterwards shows that none
    // was asked for.
    ScriptedRandom random({});
    // The conversions stand inside the checked expression, so an exception from them counts as
    // well as one from generateQuestion.
    EXPECT_THROW(generateQuestion(chosenOperation(GetParam().islemno),
                                  chosenLevel(GetParam().levelno), random),
                 std::invalid_argument);
    EXPECT_TRUE(random.bounds.empty());
}

// Each row has one number out of range and a valid partner, so it is clear which of the two must
// be refused. Both edges are covered: 0 and 5 for the operation, 0 and 4 for the level.
INSTANTIATE_TEST_SUITE_P(
    Generator, InvalidChoiceTest,
    testing::Values(InvalidChoice{"OperationZero", 0, 1}, InvalidChoice{"OperationFive", 5, 2},
                    InvalidChoice{"NegativeOperation", -1, 3}, InvalidChoice{"LevelZero", 1, 0},
                    InvalidChoice{"LevelFour", 4, 4}),
    [](const testing::TestParamInfo<InvalidChoice>& instance) { return instance.param.name; });

} // namespace
} // namespace tabulon
