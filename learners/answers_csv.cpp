/*
 * Writes a learner's answers as CSV text. answersCsv adds the heading line, then readAnswers hands
 * it the answers through a callback, each call appending one line to the same string by way of
 * addLine. The text is built whole in memory before it is returned.
 */
#include "answers_csv.h"

#include "history/answer_export.h"
#include "history/history_store.h"
#include "text/csv_field.h"
#include "text/local_time_text.h"

#include <cstdio>
#include <ctime>
#include <initializer_list>

namespace tabulon::learners {

namespace {

// Dividing by 1000.0 keeps the fraction: 2345 becomes 2.345, where whole-number division would
// give 2. The longest 32-bit value needs far fewer than 32 characters.
std::string secondsText(std::int32_t milliseconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", milliseconds / 1000.0);
    return text;
}

// A plan that is no longer in the list still gets a name of its own: id 7 gives "deleted plan 7",
// so its answers stay apart from those of other plans.
std::string planName(std::int32_t id, const std::vector<SavedPlanScore>& plans) {
    if (id == history::kStandardPlan) {
        return "standard";
    }
    for (const SavedPlanScore& plan : plans) {
        if (plan.id == id) {
            return plan.name;
        }
    }
    return "deleted plan " + std::to_string(id);
}

void addLine(std::string& csv, std::initializer_list<std::string> fields) {
    bool first = true;
    for (const std::string& field : fields) {
        csv += first ? "" : ",";
        csv += csvField(field);
        first = false;
    }
    // CR LF is the line end that RFC 4180 gives for CSV.
    csv += "\r\n";
}

} // namespace

std::string answersCsv(const std::string& historyPath, const std::vector<SavedPlanScore>& plans) {
    std::string csv;
    // These twelve names have to stay in step with the twelve values below, as a value belongs to
    // its column by position alone.
    addLine(csv, {"time", "day", "operation", "level", "question", "chosen", "answer", "right",
                  "seconds", "first_click", "set_start", "plan"});
    history::readAnswers(historyPath, [&csv, &plans](const history::ExportedAnswer& row) {
        const history::AnswerClick& click = row.click;
        // The division drops the milliseconds of the time. The level is left empty for an answer
        // given under a plan other than the standard one.
        addLine(csv,
                {localTimeText(static_cast<std::time_t>(row.unixMs / 1000), "%Y-%m-%d %H:%M:%S"),
                 history::localDayText(row.localDay), about(click.operation).name,
                 click.plan == history::kStandardPlan ? about(click.level).name : "",
                 std::to_string(click.left) + " " + about(click.operation).sign + " " +
                     std::to_string(click.right),
                 click.chosen, click.answer, click.chosen == click.answer ? "yes" : "no",
                 secondsText(click.elapsedMs), click.firstClick ? "yes" : "no",
                 row.setStart ? "yes" : "no", planName(click.plan, plans)});
    });
    return csv;
}

} // namespace tabulon::learners
