/*
 * Boils one learner's history database down to a few counts and a last day. loadHistorySummary
 * opens the file for reading, runs three queries inside one transaction and fills the result query
 * by query; daysBefore supplies the lower bound of its week. A failure on the way discards what
 * was already filled in and leaves just the error.
 */
#include "history_summary.h"

#include "history_store.h"

#include <chrono>
#include <filesystem>

namespace tabulon::history {

// Goes through sys_days, a plain count of days, so that month ends, leap days and year ends come
// out right: 20240301 less 1 gives 20240229, and 20250103 less 6 gives 20241228. `day` must be a
// real calendar date.
std::int32_t daysBefore(std::int32_t day, std::int32_t days) {
    using namespace std::chrono;
    const year_month_day date{year{day / 10000}, month{static_cast<unsigned>(day / 100 % 100)},
                              std::chrono::day{static_cast<unsigned>(day % 100)}};
    const year_month_day earlier{sys_days{date} - std::chrono::days{days}};
    return static_cast<std::int32_t>(int{earlier.year()}) * 10000 +
           static_cast<std::int32_t>(unsigned{earlier.month()}) * 100 +
           static_cast<std::int32_t>(unsigned{earlier.day()});
}

HistorySummary loadHistorySummary(const std::string& historyPath, std::int32_t today) {
    HistorySummary summary;
    if (!std::filesystem::exists(historyPath)) {
        return summary;
    }
    try {
        Connection db = openHistoryForReading(historyPath, std::chrono::milliseconds(500));
        // One transaction, so that the three queries see the same state of the file and their
        // figures agree.
        db.exec("BEGIN");
        if (hasTables(db)) {
            Statement sets =
                db.prepare("SELECT COUNT(*) FROM answer WHERE set_start <> 0 AND day >= ?");
            // Six days back and today make seven: for 20250310 the bound is 20250304, itself
            // counted because of the >=.
            sets.bind(1, daysBefore(today, 6));
            if (sets.step()) {
                summary.setsThisWeek = static_cast<std::int32_t>(sets.columnInt(0));
            }
            Statement days = db.prepare("SELECT COALESCE(SUM(questions), 0), "
                                        "COALESCE(SUM(right_questions), 0), COALESCE(MAX(day), 0) "
                                        "FROM day_figure");
            if (days.step()) {
                summary.questions = days.columnInt(0);
                summary.rightQuestions = days.columnInt(1);
                // MAX over no rows is null, which COALESCE turns into 0; lastDay then stays empty.
                if (const std::int64_t last = days.columnInt(2); last > 0) {
                    summary.lastDay = localDayText(last);
                }
            }
            Statement facts = db.prepare("SELECT showings, recent FROM fact");
            while (facts.step()) {
                const FactState state = factState(facts.columnInt(0), facts.columnInt(1));
                summary.knownFacts += state == FactState::Known ? 1 : 0;
                summary.weakFacts += state == FactState::Weak ? 1 : 0;
            }
        }
        db.exec("COMMIT");
    } catch (const std::exception& e) {
        // Starts afresh, since a later query may have failed after earlier ones stored their
        // figures.
        summary = HistorySummary{};
        summary.error = unreadHistory(historyPath, e);
    }
    return summary;
}

} // namespace tabulon::history
