#pragma once

#include "history/answer_log.h"
#include "plans/plan_question.h"
#include "question_generator.h"

#include <cstdint>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace tabulon {

// The operand pairs already asked in the set.
using AskedPairs = std::set<std::pair<std::int32_t, std::int32_t>>;

// The next question when weak facts come more often. Each weak fact that is a question of the
// operation and level and not yet asked in the set weighs 2^(boxes - its box), so that the
// weakest come most often; an ordinary question weighs as much as a fact of box 1. An ordinary
// question that repeats one of the set is drawn again. Answer choices are drawn as for any
// question.
QuestionRecord drawWithWeakFacts(Operation operation, Level level,
                                 const std::vector<history::WeakFact>& weak,
                                 const AskedPairs& asked, RandomSource& random);

// The weighted choice above among the boxes of the candidate weak facts: the index of the fact
// chosen, or none for an ordinary question. No draw when there is no candidate.
std::optional<std::size_t> pickWeakFact(const std::vector<std::int32_t>& boxes,
                                        RandomSource& random);

// The same over a plan's pool: its weak facts that are questions of the pool and not yet asked
// in the set, then an ordinary question of the pool that repeats none of the set while the pool
// has others.
using OperationWeakFacts = std::vector<std::pair<Operation, history::WeakFact>>;
plans::PlanQuestion drawPlanWithWeakFacts(const plans::PlanPool& pool, plans::AnswerMode mode,
                                          const OperationWeakFacts& weak, const AskedPairs& asked,
                                          RandomSource& random);

} // namespace tabulon
