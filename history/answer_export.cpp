/*
 * Walks the stored answers in the order they were written and turns each row back into a click for
 * a callback. It opens its own reading connection per call and shares no state with the writer.
 * The numbers in a row are checked before the callback sees it.
 */
#include "answer_export.h"

#include "history_store.h"

#include <filesystem>

namespace tabulon::history {

void readAnswers(const std::string& historyPath,
                 const std::function<void(const ExportedAnswer&)>& each) {
    if (!std::filesystem::exists(historyPath)) {
        return;
    }
    Connection db = openHistoryForReading(historyPath, std::chrono::milliseconds(500));
    // One transaction covers the version checks and the query, so a conversion committed in
    // between can't make the column list disagree with the tables.
    db.exec("BEGIN");
    if (hasTables(db)) {
        // A history its writer has yet to convert holds the standard sets' answers alone.
        Statement query = db.prepare(
            std::string("SELECT time_ms, day, operation, level, left_operand, right_operand, "
                        "chosen, answer, elapsed_ms, first_click, set_start, ") +
            (hasPlans(db) ? "plan" : "0") + " FROM answer ORDER BY rowid");
        while (query.step()) {
            const auto operation = operationNumbered(query.columnInt(2));
            const auto level = levelNumbered(query.columnInt(3));
            const auto plan = static_cast<std::int32_t>(query.columnInt(11));
            // Both marks are needed: a plan id other than 0 and level 0. In an unconverted history
            // the plan reads as 0, so a row passes by its level alone.
            const bool planAnswer = plan != kStandardPlan && query.columnInt(3) == kPlanLevel;
            if (!operation || (!level && !planAnswer)) {
                // A row with an unknown operation or level is left out; the export goes on.
                continue;
            }
            ExportedAnswer row;
            row.unixMs = query.columnInt(0);
            row.localDay = static_cast<std::int32_t>(query.columnInt(1));
            row.click.operation = *operation;
            // A plan's click gets Easy only as a filler, so look at `plan` before using the level.
            row.click.level = level.value_or(Level::Easy);
            row.click.plan = planAnswer ? plan : kStandardPlan;
            row.click.left = static_cast<std::int32_t>(query.columnInt(4));
            row.click.right = static_cast<std::int32_t>(query.columnInt(5));
            row.click.chosen = query.columnText(6);
            row.click.answer = query.columnText(7);
            row.click.elapsedMs = static_cast<std::int32_t>(query.columnInt(8));
            row.click.firstClick = query.columnInt(9) != 0;
            row.setStart = query.columnInt(10) != 0;
            each(row);
        }
    }
    db.exec("COMMIT");
}

} // namespace tabulon::history
