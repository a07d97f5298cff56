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

std::string secondsText(std::int32_t milliseconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", milliseconds / 1000.0);
    return text;
}

void addLine(std::string& csv, std::initializer_list<std::string> fields) {
    bool first = true;
    for (const std::string& field : fields) {
        csv += first ? "" : ",";
        csv += csvField(field);
        first = false;
    }
    csv += "\r\n";
}

} // namespace

std::string answersCsv(const std::string& historyPath) {
    std::string csv;
    addLine(csv, {"time", "day", "operation", "level", "question", "chosen", "answer", "right",
                  "seconds", "first_click", "set_start"});
    history::readAnswers(historyPath, [&csv](const history::ExportedAnswer& row) {
        const history::AnswerClick& click = row.click;
        addLine(csv,
                {localTimeText(static_cast<std::time_t>(row.unixMs / 1000), "%Y-%m-%d %H:%M:%S"),
                 history::localDayText(row.localDay), about(click.operation).name,
                 about(click.level).name,
                 std::to_string(click.left) + " " + about(click.operation).sign + " " +
                     std::to_string(click.right),
                 click.chosen, click.answer, click.chosen == click.answer ? "yes" : "no",
                 secondsText(click.elapsedMs), click.firstClick ? "yes" : "no",
                 row.setStart ? "yes" : "no"});
    });
    return csv;
}

} // namespace tabulon::learners
