/*
 * Holds a plan's one-line text form to its contract from both sides: planText must produce an
 * exact string, and planFromText must give back an equal plan or no plan at all. The helper's plan
 * serves both tests, once as the value to compare and once as the good text that the refusal cases
 * damage.
 */
#include "plans/plan_text.h"

#include <gtest/gtest.h>

namespace tabulon::plans {
namespace {

Plan sevensAndEights() {
    Plan plan;
    // The name carries the format's own separators, a semicolon and an equals sign. It is written
    // last and unescaped, so reading must take everything after name= as the name.
    plan.name = "7 and 8; typed = fast";
    plan.operations = {Operation::Multiplication, Operation::Division};
    plan.tables = {7, 8};
    plan.setLength = 20;
    plan.answerMode = AnswerMode::Typed;
    plan.timeMode = TimeMode::Sprint;
    plan.seconds = 120;
    plan.showAnswerAfterMiss = true;
    return plan;
}

TEST(PlanText, WritesOneLineAndReadsTheSamePlanBack) {
    const Plan plan = sevensAndEights();
    const std::string text = planText(plan);
    EXPECT_EQ(text, "ops=3,4;tables=7,8;left=0-10;right=0-10;below=0;length=20;answer=typed;"
                    "time=sprint:120;show=1;name=7 and 8; typed = fast");
    EXPECT_EQ(planFromText(text), plan);

    // Covers what the first plan does not: operand ranges, results below zero and a time per
    // question.
    Plan ranged;
    ranged.name = "sums";
    ranged.operations = {Operation::Addition, Operation::Subtraction};
    ranged.left = {10, 99};
    ranged.right = {2, 9};
    ranged.belowZero = true;
    ranged.timeMode = TimeMode::PerQuestion;
    ranged.seconds = 10;
    EXPECT_EQ(planFromText(planText(ranged)), ranged);
}

// A hand-edited or damaged value is left out rather than played.
TEST(PlanText, RefusesWhatItCannotReadOrPlay) {
    const std::string good = planText(sevensAndEights());
    // Each from must occur in the good text: otherwise find returns npos and replace throws
    // std::out_of_range, so a changed format cannot slip through as an undamaged sample.
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        return text.replace(text.find(from), from.size(), to);
    };
    for (const std::string& bad : {
             std::string{},
             std::string{"name=only"},
             replaced("ops=3,4", "ops=3,9"),
             replaced("tables=7,8", "tables=7,x"),
             replaced("tables=7,8", "tables=13"),
             replaced("tables=7,8", "tables="),
             replaced("time=sprint:120", "time=sprint:90"),
             replaced("time=sprint:120", "time=sprint"),
             replaced("answer=typed", "answer=spoken"),
             replaced("length=20", "length=15"),
             replaced("below=0", "below=yes"),
             replaced("left=0-10", "left=10"),
             replaced(";show=1", ";show=1;show=1"),
             replaced(";show=1", ""),
             replaced("name=7 and 8; typed = fast", "name= "),
         }) {
        EXPECT_EQ(planFromText(bad), std::nullopt) << bad;
    }
}

} // namespace
} // namespace tabulon::plans
