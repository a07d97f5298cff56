/*
 * Picks the next question of a set so that weak facts return more often. Both draw functions sift
 * the weak facts down to those that can be asked and have not been, hand their boxes to
 * pickWeakFact, and build the question over the fact it names. When it names none, they draw an
 * ordinary question, again and again while it repeats a pair of the set.
 */
#include "weak_facts_draw.h"

#include <algorithm>

namespace tabulon {

namespace {

// Far more tries than a set of ten ever needs: the smallest level offers 23 questions.
constexpr int kMaxRedraws = 1000;

// Halves with each higher box, down to 1 for the last: with five boxes, box 1 would weigh 16 and
// box 3 would weigh 4. The clamp keeps the shift in range.
std::int32_t weightOf(std::int32_t box) {
    return std::int32_t{1} << (history::kBoxCount - std::clamp(box, 1, history::kBoxCount));
}

QuestionRecord ordinaryQuestion(Operation operation, Level level, const AskedPairs& asked,
                                RandomSource& random) {
    QuestionRecord record = generateQuestion(operation, level, random);
    // Once 1000 draws are used up, a repeated pair is returned rather than looping for ever.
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
    // Runs parallel to the candidates, so the index picked from the boxes also finds the fact.
    std::vector<std::int32_t> boxes;
    for (const history::WeakFact& fact : weak) {
        if (isAskablePair(operation, level, fact.left, fact.right) &&
            !asked.contains({fact.left, fact.right})) {
            candidates.push_back(&fact);
            boxes.push_back(fact.box);
        }
    }
    const std::optional<std::size_t> chosen = pickWeakFact(boxes, random);
    if (!chosen) {
        return ordinaryQuestion(operation, level, asked, random);
    }
    return questionForPair(operation, level, candidates[*chosen]->left, candidates[*chosen]->right,
                           random);
}

std::optional<std::size_t> pickWeakFact(const std::vector<std::int32_t>& boxes,
                                        RandomSource& random) {
    if (boxes.empty()) {
        return std::nullopt;
    }
    std::int32_t total = weightOf(1);
    for (const std::int32_t box : boxes) {
        total += weightOf(box);
    }
    // The ordinary question owns the lowest stretch of the range, so a negative pick means it won.
    // If box 1 weighs 16 and the two facts 16 and 4, the total is 36: draws 0 to 15 are ordinary,
    // 16 to 31 take the first fact, 32 to 35 the second.
    std::int32_t pick = random.randomBelow(total) - weightOf(1);
    if (pick < 0) {
        return std::nullopt;
    }
    std::size_t chosen = 0;
    for (; chosen + 1 < boxes.size(); ++chosen) {
        pick -= weightOf(boxes[chosen]);
        if (pick < 0) {
            break;
        }
    }
    return chosen;
}

plans::PlanQuestion drawPlanWithWeakFacts(const plans::PlanPool& pool, plans::AnswerMode mode,
                                          const OperationWeakFacts& weak, const AskedPairs& asked,
                                          RandomSource& random) {
    std::vector<plans::Fact> candidates;
    std::vector<std::int32_t> boxes;
    for (const auto& [operation, fact] : weak) {
        const plans::OperationPool* own = pool.find(operation);
        // The operation is no part of the asked key, so 6 and 3 asked under one operation also
        // count as asked under the others.
        if (own != nullptr && own->contains(fact.left, fact.right) &&
            !asked.contains({fact.left, fact.right})) {
            candidates.push_back(
                {operation, fact.left, fact.right, resultOf(operation, fact.left, fact.right)});
            boxes.push_back(fact.box);
        }
    }
    if (const std::optional<std::size_t> chosen = pickWeakFact(boxes, random)) {
        return plans::planQuestionOver(pool, candidates[*chosen], mode, random);
    }
    plans::Fact fact = pool.draw(random);
    for (int tries = 1; tries < kMaxRedraws && asked.contains({fact.first, fact.second}); ++tries) {
        fact = pool.draw(random);
    }
    return plans::planQuestionOver(pool, fact, mode, random);
}

} // namespace tabulon
