#pragma once

#include "history/answer_log.h"
#include "learning/adaptive_practice.h"
#include "practice/fact_chooser.h"

#include <optional>

namespace tabulon {
class WallClock;
}

namespace tabulon::learning {

// The facts of the program's adaptive sets: at the start of each set the learner model is
// built again from the practice history's first clicks of the operation and level, and then
// follows the set's own.
class AdaptiveChooser final : public FactChooser {
public:
    AdaptiveChooser(history::AnswerLog& log, WallClock& clock);

    void beginSet(Operation operation, Level level) override;
    std::pair<std::int32_t, std::int32_t> next() override;
    void firstClick(bool correct, std::int32_t elapsedMs) override;

private:
    history::AnswerLog& m_log;
    WallClock& m_clock;
    Operation m_operation = Operation::Addition;
    std::optional<AdaptivePractice> m_practice;
    Fact m_asked;
    std::int64_t m_askedAt = 0;
};

// The facts of a level as the learner model knows them.
std::vector<Fact> factsOf(Operation operation, Level level);

// The learner model over the history's first clicks of one operation and level.
AdaptivePractice practiceFrom(Operation operation, Level level,
                              const std::vector<history::FirstClick>& clicks);

} // namespace tabulon::learning
