#include "weak_facts_draw.h"

#include <algorithm>

namespace tabulon {

namespace {

// Far more tries than a set of ten ever needs: the smallest level offers 23 questions.
constexpr int kMaxRedraws = 1000;

std::int32_t weightOf(std::int32_t box) {
    return std::int32_t{1} << (history::kBoxCount - std::clamp(box, 1, history::kBoxCount));
}

QuestionRecord ordinaryQuestion(Operation operation, Level level, const AskedPairs& asked,
                                RandomSource& random) {
    QuestionRecord record = generateQuestion(operation, level, random);
    for (int tries = 1;
         tries < kMaxRedraws && asked.contains({record.FirstOperand, record.SecondOperand});
         ++tries) {
        record = generateQuestion(operation, level, random);
    }
    return record;
}

} // namespace

QuestionRecord drawWithWeakFacts(Operation operation, Level level,
                                 const std::vector<history::WeakFact>& weak,
                                 const AskedPairs& asked, RandomSource& random) {
    std::vector<const history::WeakFact*> candidates;
    std::int32_t total = weightOf(1);
    for (const history::WeakFact& fact : weak) {
        if (isAskablePair(operation, level, fact.left, fact.right) &&
            !asked.contains({fact.left, fact.right})) {
            candidates.push_back(&fact);
            total += weightOf(fact.box);
        }
    }
    if (candidates.empty()) {
        return ordinaryQuestion(operation, level, asked, random);
    }
    std::int32_t pick = random.randomBelow(total) - weightOf(1);
    if (pick < 0) {
        return ordinaryQuestion(operation, level, asked, random);
    }
    std::size_t chosen = 0;
    for (; chosen + 1 < candidates.size(); ++chosen) {
        pick -= weightOf(candidates[chosen]->box);
        if (pick < 0) {
            break;
        }
    }
    return questionForPair(operation, level, candidates[chosen]->left, candidates[chosen]->right,
                           random);
}

} // namespace tabulon
