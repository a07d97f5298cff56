#pragma once

#include "plan_pool.h"

#include <array>
#include <cstdint>

namespace tabulon::plans {

// A question of a plan. In the four-choice mode, its choices in the order of the answer buttons.
struct PlanQuestion {
    Fact fact;
    bool hasChoices = false;
    std::array<std::int32_t, 4> choices{};
};

// The next question of the plan: a question of the pool, then, for four choices, the right
// answer's place (one draw of 4) and, in ascending order of place, each wrong answer as the
// result of a fresh question of the same operation's pool, drawn again while it repeats an answer
// already placed. So the four differ, and none is an answer the pool could not give (no negative
// one where no question goes below zero). The plan's pools must give four different results for
// four choices (planProblem() says so).
PlanQuestion drawPlanQuestion(const PlanPool& pool, AnswerMode mode, RandomSource& random);

// The same over a question already chosen (a weak fact of the pool).
PlanQuestion planQuestionOver(const PlanPool& pool, const Fact& fact, AnswerMode mode,
                              RandomSource& random);

} // namespace tabulon::plans
