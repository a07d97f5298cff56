#include "learning/adaptive_chooser.h"

#include "platform/wall_clock.h"
#include "practice/level_pool.h"
#include "practice/practice_session.h"

namespace tabulon::learning {

namespace {

constexpr std::int64_t kMsPerSecond = 1000;

} // namespace

std::vector<Fact> factsOf(Operation operation, Level level) {
    std::vector<Fact> facts;
    for (const auto& [first, second] : levelPool(operation, level)) {
        facts.push_back({operation, first, second});
    }
    return facts;
}

AdaptivePractice practiceFrom(Operation operation, Level level,
                              const std::vector<history::FirstClick>& clicks) {
    AdaptivePractice practice(factsOf(operation, level), AdaptivePractice::kDefaultTarget,
                              PracticeSession::kQuestionsPerSet);
    for (const history::FirstClick& click : clicks) {
        practice.remember({{operation, click.left, click.right},
                           (click.unixMs - click.elapsedMs) / kMsPerSecond,
                           click.correct,
                           click.elapsedMs});
    }
    return practice;
}

AdaptiveChooser::AdaptiveChooser(history::AnswerLog& log, WallClock& clock)
    : m_log(log), m_clock(clock) {}

void AdaptiveChooser::beginSet(Operation operation, Level level) {
    m_operation = operation;
    m_practice.emplace(practiceFrom(operation, level, m_log.firstClicks(operation, level)));
    m_practice->beginSet();
}

std::pair<std::int32_t, std::int32_t> AdaptiveChooser::next() {
    m_askedAt = m_clock.now().unixMs / kMsPerSecond;
    m_asked = m_practice->next(m_askedAt);
    return {m_asked.first, m_asked.second};
}

void AdaptiveChooser::firstClick(bool correct, std::int32_t elapsedMs) {
    m_practice->answered({m_asked, m_askedAt, correct, elapsedMs});
}

} // namespace tabulon::learning
