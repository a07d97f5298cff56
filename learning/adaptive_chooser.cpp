/*
 * Serves the questions of adaptive sets from learner models built out of the answer history. A
 * read asks the log for first clicks, builds one model per pool, and adopt swaps them into
 * m_practices. A set begins with beginSet, then alternates next and firstClick; both work through
 * m_set, which is null until the first beginSet. The practices outlive a set, so later sets of the
 * same pool go on from what its model has learned.
 */
#include "learning/adaptive_chooser.h"

#include "platform/wall_clock.h"
#include "practice/level_pool.h"
#include "practice/practice_session.h"

#include <iterator>
#include <memory>

namespace tabulon::learning {

namespace {

constexpr std::int64_t kMsPerSecond = 1000;

AdaptivePractice practiceOver(Operation operation, Level level, LearnerModel model) {
    return AdaptivePractice(factsOf(operation, level), AdaptivePractice::kDefaultTarget,
                            PracticeSession::kQuestionsPerSet, std::move(model));
}

} // namespace

std::vector<Fact> factsOf(Operation operation, Level level) {
    std::vector<Fact> facts;
    for (const auto& [first, second] : levelPool(operation, level)) {
        facts.push_back({operation, first, second});
    }
    return facts;
}

LearnerModel modelFrom(Operation operation, const std::vector<history::FirstClick>& clicks) {
    LearnerModel model;
    for (const history::FirstClick& click : clicks) {
        // The model wants the time the question was shown, so the response time comes off the
        // click's: a click at 10500 ms that took 2000 ms was shown at 8500 ms, which is second 8.
        model.observe({{operation, click.left, click.right},
                       (click.unixMs - click.elapsedMs) / kMsPerSecond,
                       click.correct,
                       click.elapsedMs});
    }
    if (!clicks.empty()) {
        // Asked once, so that the fit this brings is made here, on the thread that reads the
        // history, and not at the set's first question.
        const history::FirstClick& last = clicks.back();
        model.chance({operation, last.left, last.right}, last.unixMs / kMsPerSecond);
    }
    return model;
}

AdaptivePractice practiceFrom(Operation operation, Level level,
                              const std::vector<history::FirstClick>& clicks) {
    return practiceOver(operation, level, modelFrom(operation, clicks));
}

AdaptiveChooser::AdaptiveChooser(history::AnswerLog& log, WallClock& clock)
    : m_log(log), m_clock(clock) {}

void AdaptiveChooser::prepare() {
    // The callback compares its own number with m_read, so a later prepare or a release makes an
    // earlier read's answer stale.
    const std::uint64_t read = ++m_read;
    m_reading = true;
    m_sinceRead.clear();
    // Filled on the reading thread, then taken on the GUI thread.
    auto models = std::make_shared<std::optional<std::map<Pool, LearnerModel>>>();
    m_log.readFirstClicks(
        [models](std::optional<history::PoolClicks> pools) {
            // A failed read leaves the outer optional empty. An empty history that was read still
            // gives an empty map, which is adopted and sets m_known.
            if (!pools) {
                return;
            }
            models->emplace();
            for (const auto& [pool, clicks] : *pools) {
                (*models)->emplace(pool, modelFrom(pool.first, clicks));
            }
        },
        [this, read, models] {
            if (read != m_read) {
                return;
            }
            m_reading = false;
            // A history that can't be read now is asked again at the next set; meanwhile the
            // models go on with what they know.
            if (*models) {
                adopt(std::move(**models));
            }
        });
}

void AdaptiveChooser::release() {
    ++m_read;
    m_reading = false;
    m_known = false;
    m_sinceRead.clear();
    for (auto practice = m_practices.begin(); practice != m_practices.end();) {
        // m_set points into the map, so the practice it points to must stay or the running set
        // would dangle.
        practice = &practice->second == m_set ? std::next(practice) : m_practices.erase(practice);
    }
}

void AdaptiveChooser::adopt(std::map<Pool, LearnerModel> models) {
    for (auto& [pool, practice] : m_practices) {
        // A pool in use but absent from the history gets an empty model, so its practice is
        // replaced like the others.
        models.try_emplace(pool);
    }
    for (const auto& [pool, showing] : m_sinceRead) {
        // Replayed before the models move into the practices, in the order the clicks were made.
        models[pool].observe(showing);
    }
    m_sinceRead.clear();
    for (auto& [pool, model] : models) {
        const auto known = m_practices.find(pool);
        if (known != m_practices.end()) {
            // Only the model is exchanged: the scheduler keeps the set's counts and asked facts,
            // and m_set stays valid.
            known->second.replaceModel(std::move(model));
        } else {
            m_practices.emplace(pool, practiceOver(pool.first, pool.second, std::move(model)));
        }
    }
    m_known = true;
}

AdaptivePractice& AdaptiveChooser::practiceOf(Pool pool) {
    const auto known = m_practices.find(pool);
    if (known != m_practices.end()) {
        return known->second;
    }
    // Adding to a std::map moves no other entry, so the reference stays good when further pools
    // are added.
    return m_practices.emplace(pool, practiceOver(pool.first, pool.second, {})).first->second;
}

void AdaptiveChooser::beginSet(Operation operation, Level level) {
    // A read already under way is left alone, since a new one would discard its answer.
    if (!m_known && !m_reading) {
        prepare();
    }
    m_pool = {operation, level};
    m_set = &practiceOf(m_pool);
    m_set->beginSet();
}

std::pair<std::int32_t, std::int32_t> AdaptiveChooser::next() {
    m_askedAt = m_clock.now().unixMs / kMsPerSecond;
    m_asked = m_set->next(m_askedAt);
    return {m_asked.first, m_asked.second};
}

void AdaptiveChooser::firstClick(bool correct, std::int32_t elapsedMs) {
    const Showing showing{m_asked, m_askedAt, correct, elapsedMs};
    m_set->answered(showing);
    // After the read has landed, the practice's own model has the click and nothing need be kept
    // aside.
    if (m_reading) {
        m_sinceRead.emplace_back(m_pool, showing);
    }
}

double AdaptiveChooser::chance(Operation operation, Level level, const Fact& fact,
                               std::int64_t time) {
    // Asking about a pool without a practice creates one with an empty model.
    return practiceOf({operation, level}).chance(fact, time);
}

std::int64_t AdaptiveChooser::showings(Operation operation, Level level) {
    return practiceOf({operation, level}).showings();
}

} // namespace tabulon::learning
