#pragma once

#include "history/answer_log.h"
#include "learning/adaptive_practice.h"
#include "practice/fact_chooser.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace tabulon {
class WallClock;
}

namespace tabulon::learning {

// The facts of the program's adaptive sets. The learner models, one for each operation and
// level, live in memory: they are built from the practice history in the background and follow
// every first click of the sets from then on, so a set starts at once from what is known and never
// misses the clicks that are still on their way to the disk. A set that starts before the history
// is read starts from what the models know so far (the prior and the run's own clicks); the
// history is folded in when it arrives, in the middle of a set too.
class AdaptiveChooser final : public FactChooser {
public:
    AdaptiveChooser(history::AnswerLog& log, WallClock& clock);

    // Reads the history afresh for the sets to come. Adaptive practice calls it when it is
    // chosen, and a set calls it when no read has succeeded yet.
    void prepare();
    // Lets the models go once adaptive practice is left, but for the set under way.
    void release();

    void beginSet(Operation operation, Level level) override;
    std::pair<std::int32_t, std::int32_t> next() override;
    void firstClick(bool correct, std::int32_t elapsedMs) override;

    // What the model of the operation and level says of the fact at `time`, and how many
    // showings it knows.
    double chance(Operation operation, Level level, const Fact& fact, std::int64_t time);
    std::int64_t showings(Operation operation, Level level);

private:
    using Pool = std::pair<Operation, Level>;
    AdaptivePractice& practiceOf(Pool pool);
    void adopt(std::map<Pool, LearnerModel> models);

    history::AnswerLog& m_log;
    WallClock& m_clock;
    std::map<Pool, AdaptivePractice> m_practices;
    // Which read is the latest; the answers of the earlier ones are dropped.
    std::uint64_t m_read = 0;
    bool m_reading = false;
    bool m_known = false;
    // The first clicks since the latest read was asked for, which its answer may lack.
    std::vector<std::pair<Pool, Showing>> m_sinceRead;

    Pool m_pool{Operation::Addition, Level::Easy};
    AdaptivePractice* m_set = nullptr;
    Fact m_asked;
    std::int64_t m_askedAt = 0;
};

// The facts of a level as the learner model knows them.
std::vector<Fact> factsOf(Operation operation, Level level);

// The learner model over the history's first clicks of one operation, fitted.
LearnerModel modelFrom(Operation operation, const std::vector<history::FirstClick>& clicks);

// Adaptive practice of one operation and level over the history's first clicks of it.
AdaptivePractice practiceFrom(Operation operation, Level level,
                              const std::vector<history::FirstClick>& clicks);

} // namespace tabulon::learning
