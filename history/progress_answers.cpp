/*
 * Reads mistakes, misses and slow answers out of the single clicks in the answer table. The rowid
 * serves as the order of time: misses and slow answers are read from the newest click back,
 * mistakes forwards from the row where the last set began. A question is a first click and the
 * retries after it, so on the walk back its first click is where it ends. readSlowness works on
 * facts the caller has already picked and changes just their slowMs.
 */
#include "progress_answers.h"

#include "history_store.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace tabulon::history {

namespace {

constexpr std::int64_t kDayMs = 24 * 60 * 60 * 1000;

using FactKey = std::tuple<std::int64_t, std::int64_t, std::int64_t, std::int64_t>;

} // namespace

std::vector<Mistake> readLastSetMistakes(Connection& db) {
    Statement start =
        db.prepare("SELECT rowid FROM answer WHERE set_start=1 ORDER BY rowid DESC LIMIT 1");
    if (!start.step()) {
        return {};
    }
    Statement query = db.prepare("SELECT operation, left_operand, right_operand, chosen, answer "
                                 "FROM answer WHERE rowid>=? AND chosen<>answer ORDER BY rowid");
    // `start` still stands on its row here, which is where the rowid is read from.
    query.bind(1, start.columnInt(0));
    std::vector<Mistake> mistakes;
    while (query.step()) {
        const auto operation = operationNumbered(query.columnInt(0));
        if (!operation) {
            continue;
        }
        mistakes.push_back({*operation, static_cast<std::int32_t>(query.columnInt(1)),
                            static_cast<std::int32_t>(query.columnInt(2)), query.columnText(3),
                            query.columnText(4)});
    }
    return mistakes;
}

std::vector<FactFigure> readMissedMost(Connection& db, std::size_t count) {
    Statement query = db.prepare("SELECT time_ms, operation, level, left_operand, right_operand, "
                                 "chosen<>answer, first_click FROM answer ORDER BY rowid DESC");
    std::map<FactKey, FactFigure> facts;
    std::int64_t since = 0;
    bool first = true;
    // Walking back, a question's later clicks come before its first one.
    bool missed = false;
    while (query.step()) {
        const std::int64_t time = query.columnInt(0);
        if (first) {
            // The span ends at the newest click, not at the present moment, so after a long break
            // the last days of practice still show. 28 days are 2,419,200,000 ms, more than a
            // signed 32-bit number holds, hence the 64-bit product.
            since = time - std::int64_t{kMissedMostDays} * kDayMs;
            first = false;
        }
        // Ends the whole walk at the first click older than the span. Retries already gathered for
        // a question whose first click lies beyond it go uncounted.
        if (time < since) {
            break;
        }
        // Gathers over the clicks of one question: a right retry, then the wrong first click
        // before it, leave this true, and the question counts as one miss however many wrong
        // clicks it had.
        missed = missed || query.columnInt(5) != 0;
        if (query.columnInt(6) == 0) {
            continue;
        }
        const auto operation = operationNumbered(query.columnInt(1));
        const auto level = levelNumbered(query.columnInt(2));
        if (!operation || !level) {
            // Cleared here too, or the misses of a skipped question would be charged to the next
            // one on the walk.
            missed = false;
            continue;
        }
        const FactKey key{query.columnInt(1), query.columnInt(2), query.columnInt(3),
                          query.columnInt(4)};
        FactFigure& fact = facts[key];
        fact.operation = *operation;
        fact.level = *level;
        fact.left = static_cast<std::int32_t>(std::get<2>(key));
        fact.right = static_cast<std::int32_t>(std::get<3>(key));
        ++fact.showings;
        fact.misses += missed ? 1 : 0;
        missed = false;
    }
    std::vector<FactFigure> most;
    for (const auto& [key, fact] : facts) {
        if (fact.misses > 0) {
            most.push_back(fact);
        }
    }
    // The most misses first; of as many, the larger share of its showings.
    const auto before = [](const FactFigure& a, const FactFigure& b) {
        // Swapping a and b in the first place sorts misses downwards while showings go upwards: 3
        // misses in 4 showings come before 3 in 10. The remaining fields give ties a fixed order.
        return std::tie(b.misses, a.showings, a.operation, a.level, a.left, a.right) <
               std::tie(a.misses, b.showings, b.operation, b.level, b.left, b.right);
    };
    const std::size_t shown = std::min(most.size(), count);
    std::partial_sort(most.begin(), most.begin() + static_cast<std::ptrdiff_t>(shown), most.end(),
                      before);
    most.resize(shown);
    Statement state = db.prepare("SELECT showings, recent FROM fact WHERE operation=? AND "
                                 "level=? AND left_operand=? AND right_operand=?");
    for (FactFigure& fact : most) {
        state.bind(1, number(fact.operation))
            .bind(2, number(fact.level))
            .bind(3, fact.left)
            .bind(4, fact.right);
        // A fact without a row in the fact table keeps the state Unseen.
        if (state.step()) {
            fact.state = factState(state.columnInt(0), state.columnInt(1));
        }
        // The statement is used again for the next fact, so it is reset before the new values are
        // bound.
        state.reset();
    }
    return most;
}

void readSlowness(Connection& db, std::vector<FactFigure>& weak) {
    Statement query = db.prepare("SELECT chosen<>answer, elapsed_ms FROM answer WHERE "
                                 "first_click=1 AND operation=? AND level=? AND left_operand=? "
                                 "AND right_operand=? ORDER BY rowid DESC LIMIT 3");
    for (FactFigure& fact : weak) {
        query.bind(1, number(fact.operation))
            .bind(2, number(fact.level))
            .bind(3, fact.left)
            .bind(4, fact.right);
        bool missed = false;
        std::int32_t slow = 0;
        while (query.step()) {
            const auto elapsed = static_cast<std::int32_t>(query.columnInt(1));
            missed = missed || query.columnInt(0) != 0;
            // Rows come newest first, so the first one over the limit is the latest slow one, and
            // the test for 0 keeps older ones from replacing it.
            if (slow == 0 && elapsed > kKnownWithinMs) {
                slow = elapsed;
            }
        }
        query.reset();
        // One wrong first click among the at most three rows gives 0, the same as when none was
        // slow.
        fact.slowMs = missed ? 0 : slow;
    }
}

} // namespace tabulon::history
