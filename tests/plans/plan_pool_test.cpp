/*
 * Checks which questions a plan allows and how they are drawn. An OperationPool holds the facts of
 * one operation, and a PlanPool joins the pools of a plan's operations and draws from them. The
 * table of cases compares each pool's counts with what many draws bring up; the last two tests
 * look at how PlanPool picks an operation.
 */
#include "plans/plan_pool.h"
#include "tests/support/fakes.h"

#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <set>
#include <tuple>

namespace tabulon::plans {
namespace {

using test::SeededRandom;

Plan planOf(std::set<Operation> operations) {
    Plan plan;
    plan.name = "p";
    plan.operations = std::move(operations);
    return plan;
}

// For multiplication and division, which take their operands from the chosen tables; the ranges
// keep the defaults of Plan.
Plan tables(Operation operation, std::set<std::int32_t> chosen) {
    Plan plan = planOf({operation});
    plan.tables = std::move(chosen);
    return plan;
}

// For addition and subtraction, which draw on the two ranges; belowZero matters to subtraction.
Plan ranges(Operation operation, OperandRange left, OperandRange right, bool belowZero = false) {
    Plan plan = planOf({operation});
    plan.left = left;
    plan.right = right;
    plan.belowZero = belowZero;
    return plan;
}

// size counts ordered pairs, so 3 x 7 and 7 x 3 are two questions, while distinctResults counts
// their answers once.
struct PoolCase {
    const char* what;
    Plan plan;
    Operation operation;
    std::int64_t size;
    std::int64_t distinctResults;
};

// A case by its name: printed as bytes, the test's name would change from one run to the next.
void PrintTo(const PoolCase& row, std::ostream* out) {
    *out << row.what;
}

class PoolCases : public ::testing::TestWithParam<PoolCase> {};

// Every question drawn belongs to the pool and obeys its operation's rule; every question of
// the pool comes up; the counts match the pool's own.
TEST_P(PoolCases, DrawsEveryQuestionOfThePoolAndNothingElse) {
    const PoolCase& c = GetParam();
    const OperationPool pool(c.plan, c.operation);
    EXPECT_EQ(pool.size(), c.size);
    EXPECT_EQ(pool.distinctResults(), c.distinctResults);

    // The fixed seed makes a run repeatable. With 40 draws per question, the chance of missing a
    // given one is about e^-40. An empty pool gives no rounds at all, so draw() is not called on
    // it and both sets stay empty, matching the expected zeros.
    SeededRandom random(11);
    std::set<std::pair<std::int32_t, std::int32_t>> seen;
    std::set<std::int32_t> results;
    for (int i = 0; i < 40 * c.size; ++i) {
        const Fact fact = pool.draw(random);
        ASSERT_TRUE(pool.contains(fact.first, fact.second)) << fact.first << " " << fact.second;
        ASSERT_EQ(fact.result, resultOf(c.operation, fact.first, fact.second));
        // The divisor is checked first; multiplying back then proves that the division left no
        // remainder.
        if (c.operation == Operation::Division) {
            ASSERT_NE(fact.second, 0);
            ASSERT_EQ(fact.result * fact.second, fact.first);
        }
        if (c.operation == Operation::Subtraction && !c.plan.belowZero) {
            ASSERT_GE(fact.result, 0);
        }
        seen.insert({fact.first, fact.second});
        results.insert(fact.result);
    }
    EXPECT_EQ(static_cast<std::int64_t>(seen.size()), c.size);
    EXPECT_EQ(static_cast<std::int64_t>(results.size()), c.distinctResults);
}

// Expected sizes are worked out by hand. Tables 6 to 9 take the 13 x 13 grid less the 9 x 9 pairs
// that use none of them, which is 88. Subtraction over 0..3 without negatives leaves 4 + 3 + 2 + 1
// = 10 pairs; with them, all 16 pairs and the results -3 to 3.
INSTANTIATE_TEST_SUITE_P(
    Plans, PoolCases,
    ::testing::Values(
        // 7 x 0..12 and 0..12 x 7, 7 x 7 once.
        PoolCase{"the 7s", tables(Operation::Multiplication, {7}), Operation::Multiplication, 25,
                 13},
        PoolCase{"6 to 9", tables(Operation::Multiplication, {6, 7, 8, 9}),
                 Operation::Multiplication, 13 * 13 - 9 * 9, 39},
        PoolCase{"0 times anything is 0", tables(Operation::Multiplication, {0}),
                 Operation::Multiplication, 25, 1},
        PoolCase{"divide by 7, whole", tables(Operation::Division, {7}), Operation::Division, 13,
                 13},
        PoolCase{"no division by zero", tables(Operation::Division, {0, 1}), Operation::Division,
                 13, 13},
        PoolCase{"only zero: nothing to divide by", tables(Operation::Division, {0}),
                 Operation::Division, 0, 0},
        PoolCase{"A 2..5, B 10..12", ranges(Operation::Addition, {2, 5}, {10, 12}),
                 Operation::Addition, 12, 6},
        PoolCase{"not below zero", ranges(Operation::Subtraction, {0, 3}, {0, 3}),
                 Operation::Subtraction, 10, 4},
        PoolCase{"below zero allowed", ranges(Operation::Subtraction, {0, 3}, {0, 3}, true),
                 Operation::Subtraction, 16, 7},
        PoolCase{"ranges that never meet", ranges(Operation::Subtraction, {0, 4}, {5, 9}),
                 Operation::Subtraction, 0, 0},
        PoolCase{"an operation not chosen", tables(Operation::Multiplication, {7}),
                 Operation::Division, 0, 0}),
    [](const auto& row) { return "case" + std::to_string(row.index); });

// Addition has 100 x 100 questions here and multiplication by 3 only 25. Drawing by size would
// give multiplication about 10 of the 4000, while an even choice gives 2000, with a standard
// deviation near 32, so a margin of 150 is ample.
TEST(PlanPool, MixedOperationsComeEquallyOftenWhateverTheirSize) {
    Plan plan = planOf({Operation::Addition, Operation::Multiplication});
    plan.tables = {3};
    plan.left = {0, 99};
    plan.right = {0, 99};
    const PlanPool pool(plan);
    ASSERT_EQ(pool.pools().size(), 2u);
    SeededRandom random(5);
    std::map<Operation, int> counts;
    for (int i = 0; i < 4000; ++i) {
        ++counts[pool.draw(random).operation];
    }
    EXPECT_NEAR(counts[Operation::Addition], 2000, 150);
    EXPECT_NEAR(counts[Operation::Multiplication], 2000, 150);
}

TEST(PlanPool, OneOperationDrawsNoOperation) {
    const PlanPool pool(tables(Operation::Multiplication, {7}));
    // The script holds a single number, which must go to the question. A draw for the operation
    // would use it up first.
    test::ScriptedRandom random({1});
    EXPECT_EQ(pool.draw(random), (Fact{Operation::Multiplication, 1, 7, 7}));
}

} // namespace
} // namespace tabulon::plans
