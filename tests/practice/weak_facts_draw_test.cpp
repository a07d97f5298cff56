/*
 * Checks how questions are drawn for a learner with weak facts. drawWithWeakFacts runs many times
 * on a seeded random source, and the pairs it returns are counted: weaker facts must come more
 * often, pairs outside the level's rules must stay away, and so must pairs already asked in the
 * set. questionForPair runs on a scripted source instead, which pins the exact choices and the
 * number of draws they take.
 */
#include "practice/weak_facts_draw.h"
#include "tests/support/fakes.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace tabulon {
namespace {

using history::WeakFact;
using test::ScriptedRandom;
using test::SeededRandom;

// The operands in the order asked, so 6 x 7 and 7 x 6 count as different pairs.
std::pair<std::int32_t, std::int32_t> pairOf(const QuestionRecord& record) {
    return {record.FirstOperand, record.SecondOperand};
}

// The set drops duplicates, so a size of 4 means that no choice is repeated.
void expectFairChoices(const QuestionRecord& record) {
    const std::set<std::string> distinct(record.AnswerChoices.begin(), record.AnswerChoices.end());
    EXPECT_EQ(distinct.size(), 4u) << record.QuestionText;
    EXPECT_TRUE(distinct.contains(record.RightAnswer)) << record.QuestionText;
}

TEST(WeakFactsDraw, TheWeakerAFactTheMoreOftenItComes) {
    const std::vector<WeakFact> weak{{7, 8, 1}, {6, 7, 2}, {9, 9, 3}};
    SeededRandom random(11);
    std::map<std::pair<std::int32_t, std::int32_t>, int> counts;
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) {
        const QuestionRecord record =
            drawWithWeakFacts(Operation::Multiplication, Level::Easy, weak, {}, random);
        ++counts[pairOf(record)];
        EXPECT_EQ(std::stoi(record.RightAnswer), record.FirstOperand * record.SecondOperand);
    }
    // Weights 16, 8 and 4 against 16 for an ordinary question, which is any of the 81.
    const auto share = [&](std::int32_t left, std::int32_t right) {
        // Looking up a pair that was not drawn adds it to the map with count 0. The four pairs
        // looked up belong to the 81, so the size check below keeps its meaning.
        return double(counts[{left, right}]) / kDraws;
    };
    // The weights add up to 16 + 8 + 4 + 16 = 44. A weak fact can also turn up as an ordinary
    // question, which is the second term: 0.364 + 0.004 = 0.368 for 7 x 8.
    EXPECT_NEAR(share(7, 8), 16.0 / 44 + 16.0 / 44 / 81, 0.015);
    EXPECT_NEAR(share(6, 7), 8.0 / 44 + 16.0 / 44 / 81, 0.015);
    EXPECT_NEAR(share(9, 9), 4.0 / 44 + 16.0 / 44 / 81, 0.015);
    // An ordinary pair is expected about 90 times in 20000 draws, which also makes it practically
    // certain that all 81 turn up.
    EXPECT_NEAR(share(2, 3), 16.0 / 44 / 81, 0.003);
    EXPECT_EQ(counts.size(), 81u) << "ordinary questions still come";
}

struct RuleCase {
    const char* name;
    Operation operation;
    Level level;
    std::vector<WeakFact> weak; // the first is the only askable one
};

TEST(WeakFactsDraw, NeverAsksAFactOutsideTheLevelsRules) {
    const RuleCase cases[] = {
        {"subtraction Easy: equal operands, result below 1",
         Operation::Subtraction,
         Level::Easy,
         {{8, 3, 1}, {5, 5, 1}, {3, 8, 1}}},
        {"division Easy: uneven quotient, divisor larger",
         Operation::Division,
         Level::Easy,
         {{8, 4, 1}, {7, 2, 1}, {3, 6, 1}}},
        {"division Medium: two-digit first, no equal operands",
         Operation::Division,
         Level::Medium,
         {{48, 6, 1}, {6, 6, 1}, {47, 6, 1}}},
        {"addition Hard: both two-digit",
         Operation::Addition,
         Level::Hard,
         {{45, 67, 1}, {5, 67, 1}, {45, 100, 1}}},
        {"multiplication Medium: small second",
         Operation::Multiplication,
         Level::Medium,
         {{12, 3, 1}, {12, 13, 1}, {0, 3, 1}}},
    };
    for (const RuleCase& c : cases) {
        SeededRandom random(5);
        int firstFact = 0;
        for (int i = 0; i < 400; ++i) {
            const QuestionRecord record =
                drawWithWeakFacts(c.operation, c.level, c.weak, {}, random);
            EXPECT_TRUE(
                isAskablePair(c.operation, c.level, record.FirstOperand, record.SecondOperand))
                << c.name << ": " << record.QuestionText;
            expectFairChoices(record);
            // Starts at 1 because the first weak fact is the askable one; the others break the
            // rule that the case is named after.
            for (std::size_t w = 1; w < c.weak.size(); ++w) {
                EXPECT_NE(pairOf(record), std::make_pair(c.weak[w].left, c.weak[w].right))
                    << c.name;
            }
            firstFact += pairOf(record) == std::make_pair(c.weak[0].left, c.weak[0].right);
        }
        // One askable fact of weight 16 against 16 for an ordinary question gives about 200 of
        // 400, so 120 leaves ample room for chance.
        EXPECT_GT(firstFact, 120) << c.name << ": the askable weak fact comes about half the time";
    }
}

TEST(WeakFactsDraw, NothingAskedInTheSetComesAgain) {
    AskedPairs asked;
    for (std::int32_t left = 1; left <= 9; ++left) {
        for (std::int32_t right = 1; right <= 9; ++right) {
            asked.insert({left, right});
        }
    }
    // Leaves 4 x 6 as the one pair still free. Both weak facts below count as asked, so neither
    // the weak nor the ordinary way of drawing may return them.
    asked.erase({4, 6});
    const std::vector<WeakFact> weak{{7, 8, 1}, {6, 7, 1}};
    SeededRandom random(3);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(
            pairOf(drawWithWeakFacts(Operation::Multiplication, Level::Easy, weak, asked, random)),
            std::make_pair(4, 6));
    }
}

TEST(WeakFactsDraw, AWeakFactsChoicesAreDrawnAsForAnyQuestion) {
    // The script of an ordinary "7 + 5 = ?" without its pair's two draws.
    ScriptedRandom random({2, 0, 0, 8, 8, 2, 3});
    const QuestionRecord record = questionForPair(Operation::Addition, Level::Easy, 7, 5, random);
    EXPECT_EQ(record.QuestionText, "7 + 5 = ?");
    EXPECT_EQ(record.RightAnswer, "12");
    EXPECT_EQ(record.AnswerChoices, (AnswerChoiceList{"2", "18", "12", "7"}));
    // Nothing left over: building the choices for a given pair takes exactly the seven scripted
    // draws.
    EXPECT_EQ(random.remaining(), 0u);
}

} // namespace
} // namespace tabulon
