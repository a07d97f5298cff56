/*
 * Makes a question from a plan's pools and, in the four-choice mode, fills in its answers.
 * drawPlanQuestion() picks the fact and leaves the rest to planQuestionOver(), so drawn and given
 * facts get their choices the same way.
 */
#include "plan_question.h"

#include <algorithm>
#include <stdexcept>

namespace tabulon::plans {

PlanQuestion drawPlanQuestion(const PlanPool& pool, AnswerMode mode, RandomSource& random) {
    return planQuestionOver(pool, pool.draw(random), mode, random);
}

PlanQuestion planQuestionOver(const PlanPool& pool, const Fact& fact, AnswerMode mode,
                              RandomSource& random) {
    PlanQuestion question{fact};
    if (mode == AnswerMode::Typed) {
        return question;
    }
    const OperationPool* own = pool.find(fact.operation);
    // With fewer than four results the search for wrong answers below could go on for ever.
    if (own == nullptr || own->distinctResults() < 4) {
        throw std::logic_error("the plan's pool gives fewer than four different answers");
    }
    question.hasChoices = true;
    const auto rightPlace = static_cast<std::size_t>(random.randomBelow(4));
    question.choices[rightPlace] = fact.result;
    // Looks only at places before upTo: later ones may still hold their initial 0, which would
    // rule out a real wrong answer of 0.
    auto placed = [&](std::size_t upTo, std::int32_t value) {
        return value == fact.result ||
               std::find(question.choices.begin(), question.choices.begin() + upTo, value) !=
                   question.choices.begin() + upTo;
    };
    for (std::size_t place = 0; place < question.choices.size(); ++place) {
        if (place == rightPlace) {
            continue;
        }
        std::int32_t wrong = own->draw(random).result;
        while (placed(place, wrong)) {
            wrong = own->draw(random).result;
        }
        question.choices[place] = wrong;
    }
    return question;
}

} // namespace tabulon::plans
