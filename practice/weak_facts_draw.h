#pragma once

#include "history/answer_log.h"
#include "question_generator.h"

#include <cstdint>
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

} // namespace tabulon
