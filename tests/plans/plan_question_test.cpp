#include "plans/plan_question.h"
#include "tests/support/fakes.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <set>

namespace tabulon::plans {
namespace {

using test::ScriptedRandom;
using test::SeededRandom;

struct ChoicesCase {
    const char* what;
    Plan plan;
};

Plan choicesPlan(std::set<Operation> operations, std::set<std::int32_t> tables,
                 OperandRange left = {0, 10}, OperandRange right = {0, 10}, bool below = false) {
    Plan plan;
    plan.name = "p";
    plan.operations = std::move(operations);
    plan.tables = std::move(tables);
    plan.left = left;
    plan.right = right;
    plan.belowZero = below;
    return plan;
}

// A case by its name: printed as bytes, the test's name would change from one run to the next.
void PrintTo(const ChoicesCase& row, std::ostream* out) {
    *out << row.what;
}

class ChoicesOverPools : public ::testing::TestWithParam<ChoicesCase> {};

// Over each pool: four different answers, the right one among them, every one an answer some
// question of the same operation in the pool has, and none below zero unless the pool goes there.
TEST_P(ChoicesOverPools, FourDistinctAnswersOneRightAllFromThePool) {
    const Plan& plan = GetParam().plan;
    ASSERT_EQ(planProblem(plan), "");
    const PlanPool pool(plan);
    std::map<Operation, std::set<std::int32_t>> possible;
    SeededRandom random(3);
    for (int i = 0; i < 20000; ++i) {
        const Fact fact = pool.draw(random);
        possible[fact.operation].insert(fact.result);
    }
    std::set<std::size_t> rightPlaces;
    for (int i = 0; i < 2000; ++i) {
        const PlanQuestion question = drawPlanQuestion(pool, AnswerMode::Choices, random);
        ASSERT_TRUE(question.hasChoices);
        const auto& choices = question.choices;
        ASSERT_EQ(std::set<std::int32_t>(choices.begin(), choices.end()).size(), 4u);
        const auto right = std::find(choices.begin(), choices.end(), question.fact.result);
        ASSERT_NE(right, choices.end());
        rightPlaces.insert(static_cast<std::size_t>(right - choices.begin()));
        for (const std::int32_t choice : choices) {
            ASSERT_TRUE(possible[question.fact.operation].contains(choice))
                << GetParam().what << ": " << choice;
            if (!plan.belowZero) {
                ASSERT_GE(choice, 0);
            }
        }
    }
    EXPECT_EQ(rightPlaces.size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(
    Plans, ChoicesOverPools,
    ::testing::Values(
        ChoicesCase{"the 7s", choicesPlan({Operation::Multiplication}, {7})},
        ChoicesCase{"7 and 8, both ways",
                    choicesPlan({Operation::Multiplication, Operation::Division}, {7, 8})},
        ChoicesCase{"the 1s and 0s", choicesPlan({Operation::Multiplication}, {0, 1})},
        ChoicesCase{"exactly four answers", choicesPlan({Operation::Addition}, {}, {0, 0}, {0, 3})},
        ChoicesCase{"a skewed four", choicesPlan({Operation::Subtraction}, {}, {0, 3}, {0, 3})},
        ChoicesCase{"below zero", choicesPlan({Operation::Subtraction}, {}, {0, 5}, {0, 9}, true)},
        ChoicesCase{"all four mixed", choicesPlan({Operation::Addition, Operation::Subtraction,
                                                   Operation::Multiplication, Operation::Division},
                                                  {2, 12}, {10, 99}, {1, 9})}),
    [](const auto& row) { return "case" + std::to_string(row.index); });

TEST(PlanQuestion, TypedAnswersDrawOnlyTheQuestion) {
    const PlanPool pool(choicesPlan({Operation::Multiplication}, {7}));
    ScriptedRandom random({24});
    const PlanQuestion question = drawPlanQuestion(pool, AnswerMode::Typed, random);
    EXPECT_FALSE(question.hasChoices);
    EXPECT_EQ(question.fact, (Fact{Operation::Multiplication, 12, 7, 84}));
    EXPECT_EQ(random.remaining(), 0u);
}

// The right answer's place is drawn once; a wrong answer that repeats one already placed is
// drawn again on its own, in ascending order of place.
TEST(PlanQuestion, DrawsThePlaceOnceThenEachWrongAnswerUntilItIsNew) {
    const PlanPool pool(choicesPlan({Operation::Addition}, {}, {0, 0}, {0, 3}));
    // 0 + 2; right at place 2 (index 1); place 0: 2 (repeat), then 0; place 2: 0 (repeat), 3;
    // place 3: 2, 3, 1.
    ScriptedRandom random({0, 2, 1, 0, 2, 0, 0, 0, 0, 0, 3, 0, 2, 0, 3, 0, 1});
    const PlanQuestion question = drawPlanQuestion(pool, AnswerMode::Choices, random);
    EXPECT_EQ(question.choices, (std::array<std::int32_t, 4>{0, 2, 3, 1}));
    EXPECT_EQ(random.remaining(), 0u);
}

TEST(PlanQuestion, AWeakFactKeepsItsOperandsAndGetsChoicesFromItsPool) {
    const PlanPool pool(choicesPlan({Operation::Multiplication}, {8}));
    SeededRandom random(9);
    const PlanQuestion question =
        planQuestionOver(pool, {Operation::Multiplication, 8, 7, 56}, AnswerMode::Choices, random);
    EXPECT_EQ(question.fact, (Fact{Operation::Multiplication, 8, 7, 56}));
    for (const std::int32_t choice : question.choices) {
        EXPECT_EQ(choice % 8, 0);
    }
}

} // namespace
} // namespace tabulon::plans
