/*
 * Checks generateQuestion for each operation at each level against results worked out apart from
 * it. One parameterised test forces every operand pair of a cell as the first draw, counts the
 * pairs that come through and recomputes each result from the question text. The other draws many
 * random questions and checks the four choices, the spread of the right answer and the extremes of
 * the wrong ones. A final test covers hard division with equal operands, where few wrong answers
 * are possible.
 */
#include "practice/question_generator.h"
#include "tests/support/fakes.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>

namespace tabulon {
namespace {

using test::SeededRandom;

// Spelled as UTF-8 bytes, so the comparison does not depend on the encoding assumed for the source
// file.
const std::string kDivisionSign = "\xC3\xB7";

// One operation at one level, with what it may show.
struct Cell {
    const char* name;
    Operation operation;
    Level level;
    std::string sign;
    // Pairs within the level's ranges that may be shown. Easy subtraction needs the first number
    // larger, so 36 of its 81 pairs remain; easy division needs an exact quotient, which leaves
    // 23.
    int acceptedPairs;
    // The four extremes are exact values that must be reached, not just limits to stay within.
    int rightMin;
    int rightMax;
    int wrongMin;
    int wrongMax;
};

// Test names in listings show the row's name, not its bytes.
void PrintTo(const Cell& row, std::ostream* out) {
    *out << row.name;
}

struct Operands {
    int first = 0;
    int second = 0;
};

// Reads "7 + 5 = ?" as 7, "+", 5 and the rest " = ?". The sign is read as a string because the
// division sign takes two bytes.
Operands parseOperands(const Cell& cell, const std::string& questionText) {
    std::istringstream in(questionText);
    Operands operands;
    std::string sign;
    std::string rest;
    in >> operands.first >> sign >> operands.second;
    std::getline(in, rest);
    EXPECT_EQ(sign, cell.sign) << questionText;
    EXPECT_EQ(rest, " = ?") << questionText;
    return operands;
}

int arithmetic(Operation operation, const Operands& operands) {
    switch (operation) {
    case Operation::Addition:
        return operands.first + operands.second;
    case Operation::Subtraction:
        return operands.first - operands.second;
    case Operation::Multiplication:
        return operands.first * operands.second;
    // Integer division truncates, so 7 / 2 would pass as 3; the caller checks separately that the
    // quotient is exact. The second operand is at least 1 at every level.
    default:
        return operands.first / operands.second;
    }
}

// Easy uses 1 to 9 for both operands, medium 10 to 99 with 1 to 9, and hard 10 to 99 for both.
int firstLow(const Cell& cell) {
    return cell.level == Level::Easy ? 1 : 10;
}
int secondLow(const Cell& cell) {
    return cell.level == Level::Hard ? 10 : 1;
}
int firstHigh(const Cell& cell) {
    return cell.level == Level::Easy ? 9 : 99;
}
int secondHigh(const Cell& cell) {
    return cell.level == Level::Hard ? 99 : 9;
}

class QuestionCellTest : public testing::TestWithParam<Cell> {};

// Forcing the first pair shows it exactly when the pair is accepted: a rejected pair is drawn
// again, and a pair that was once rejected can never be shown.
TEST_P(QuestionCellTest, ShowsExactlyTheAcceptedPairsWithTheirResults) {
    const Cell& cell = GetParam();
    int accepted = 0;
    int rightMin = 1 << 30;
    int rightMax = -(1 << 30);
    for (int first = firstLow(cell); first <= firstHigh(cell); ++first) {
        for (int second = secondLow(cell); second <= secondHigh(cell); ++second) {
            // The source counts from 0, so the low end is subtracted: in a medium cell 47 and 8
            // are forced as 37 and 7. After these two numbers the seeded engine takes over.
            SeededRandom random(static_cast<std::uint32_t>(first * 100 + second),
                                {first - firstLow(cell), second - secondLow(cell)});
            const QuestionRecord record = generateQuestion(cell.operation, cell.level, random);
            const Operands shown = parseOperands(cell, record.QuestionText);
            if (shown.first != first || shown.second != second) {
                continue;
            }
            ++accepted;
            const int right = arithmetic(cell.operation, shown);
            ASSERT_EQ(record.RightAnswer, std::to_string(right)) << record.QuestionText;
            if (cell.operation == Operation::Division) {
                ASSERT_EQ(right * second, first) << record.QuestionText;
            }
            rightMin = std::min(rightMin, right);
            rightMax = std::max(rightMax, right);
        }
    }
    EXPECT_EQ(accepted, cell.acceptedPairs);
    EXPECT_EQ(rightMin, cell.rightMin);
    EXPECT_EQ(rightMax, cell.rightMax);
}

TEST_P(QuestionCellTest, FourDifferentChoicesOneRightNoneBelowOne) {
    const Cell& cell = GetParam();
    SeededRandom random(
        20240611u + static_cast<std::uint32_t>(number(cell.operation) * 10 + number(cell.level)));
    // The exact extremes checked below need many draws. A wrong 9801 comes from 99 x 99 alone, one
    // pair in 8100, and 20000 runs with three wrong answers each should meet it about seven times.
    constexpr int kRuns = 20000;
    std::array<int, 4> rightAt{};
    int wrongMin = 1 << 30;
    int wrongMax = -(1 << 30);
    for (int run = 0; run < kRuns; ++run) {
        const QuestionRecord record = generateQuestion(cell.operation, cell.level, random);
        const auto& choices = record.AnswerChoices;
        ASSERT_EQ(std::set<std::string>(choices.begin(), choices.end()).size(), 4u)
            << record.QuestionText;
        const auto right = std::find(choices.begin(), choices.end(), record.RightAnswer);
        ASSERT_NE(right, choices.end()) << record.QuestionText;
        ++rightAt[static_cast<std::size_t>(right - choices.begin())];
        for (const std::string& choice : choices) {
            if (choice == record.RightAnswer) {
                continue;
            }
            const int wrong = std::stoi(choice);
            // stoi would also take "07" or "7x"; turning the number back into text rules them out.
            ASSERT_EQ(choice, std::to_string(wrong));
            ASSERT_GE(wrong, 1) << record.QuestionText;
            wrongMin = std::min(wrongMin, wrong);
            wrongMax = std::max(wrongMax, wrong);
        }
    }
    EXPECT_EQ(wrongMin, cell.wrongMin);
    EXPECT_EQ(wrongMax, cell.wrongMax);
    // An even spread puts 5000 in each position; the limit of 2500 leaves room for chance.
    for (const int count : rightAt) {
        EXPECT_GT(count, kRuns / 8) << "the right answer hardly ever lands in one position";
    }
}

// Medium division has no right answer below 2, since a two-digit number is never equal to a
// one-digit one. Its wrong answers are truncated quotients, so 10 and 9 can still give a wrong 1.
INSTANTIATE_TEST_SUITE_P(
    Generator, QuestionCellTest,
    testing::Values(
        Cell{"AdditionEasy", Operation::Addition, Level::Easy, "+", 81, 2, 18, 2, 18},
        Cell{"AdditionMedium", Operation::Addition, Level::Medium, "+", 810, 11, 108, 11, 108},
        Cell{"AdditionHard", Operation::Addition, Level::Hard, "+", 8100, 20, 198, 20, 198},
        Cell{"SubtractionEasy", Operation::Subtraction, Level::Easy, "-", 36, 1, 8, 1, 8},
        Cell{"SubtractionMedium", Operation::Subtraction, Level::Medium, "-", 810, 1, 98, 1, 98},
        Cell{"SubtractionHard", Operation::Subtraction, Level::Hard, "-", 4005, 1, 89, 1, 89},
        Cell{"MultiplicationEasy", Operation::Multiplication, Level::Easy, "x", 81, 1, 81, 1, 81},
        Cell{"MultiplicationMedium", Operation::Multiplication, Level::Medium, "x", 810, 10, 891,
             10, 891},
        Cell{"MultiplicationHard", Operation::Multiplication, Level::Hard, "x", 8100, 100, 9801,
             100, 9801},
        Cell{"DivisionEasy", Operation::Division, Level::Easy, kDivisionSign, 23, 1, 9, 1, 9},
        Cell{"DivisionMedium", Operation::Division, Level::Medium, kDivisionSign, 254, 2, 99, 1,
             99},
        Cell{"DivisionHard", Operation::Division, Level::Hard, kDivisionSign, 196, 1, 9, 1, 9}),
    [](const testing::TestParamInfo<Cell>& instance) { return instance.param.name; });

// Equal operands leave only 2 to 9 for the wrong answers, the longest road to four choices.
TEST(Generator, HardDivisionWithRightAnswerOneEndsWithThreeWrongAnswersFromTwoToNine) {
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        // Modulo 90 forces each operand from 10 to 99 at least twice within 200 seeds; seed 5, for
        // example, asks for 15 divided by 15.
        const std::int32_t operand = static_cast<std::int32_t>(seed % 90);
        SeededRandom random(seed, {operand, operand});
        const QuestionRecord record = generateQuestion(Operation::Division, Level::Hard, random);
        ASSERT_EQ(record.RightAnswer, "1");
        std::set<std::string> wrongs;
        for (const std::string& choice : record.AnswerChoices) {
            if (choice != "1") {
                ASSERT_GE(std::stoi(choice), 2) << record.QuestionText;
                // The largest truncated quotient here is 99 / 10, which is 9.
                ASSERT_LE(std::stoi(choice), 9) << record.QuestionText;
                wrongs.insert(choice);
            }
        }
        EXPECT_EQ(wrongs.size(), 3u) << record.QuestionText;
    }
}

} // namespace
} // namespace tabulon
