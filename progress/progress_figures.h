#pragma once

#include "arithmetic/operation.h"
#include "history/progress_report.h"
#include "progress_services.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tabulon {

// The Progress window's figures and texts, worked out from a report without the toolkit.

// One day of the chart: the share of questions right and the median answer time.
struct ChartPoint {
    std::string day;
    std::int32_t daysSince1970 = 0; // where the day stands on the time axis
    double percentRight = 0;
    double medianSeconds = 0;
    std::int32_t questions = 0;
    std::int32_t rightQuestions = 0;
    std::int32_t clicks = 0;
};

// The days of one operation and level, oldest first; days whose date can't be read are left out.
std::vector<ChartPoint> chartPoints(const std::vector<history::DayFigure>& days,
                                    Operation operation, Level level);

// The days since 1970-01-01 of a "YYYY-MM-DD" date of the calendar, or none.
std::optional<std::int32_t> calendarDay(const std::string& day);
// "YYYY-MM-DD" of a day counted from 1970-01-01.
std::string dayText(std::int32_t daysSince1970);

// The smallest of 1, 2, 5, 10, 20, 50... seconds that is at least `seconds`: the top of the
// chart's time axis.
double timeAxisTop(double seconds);

// The days under a time axis's labels, from `first` to `last` (days since 1970), at most
// `most` of them, with the label each shows: every day, week or fortnight ("2026-12-05"), or
// the first of every month, two, three or six months ("2026-12"), or of every year ("2027").
struct AxisLabel {
    std::int32_t day = 0;
    std::string text;
};
std::vector<AxisLabel> dayAxisLabels(std::int32_t first, std::int32_t last, std::size_t most);

struct ProgressSelection {
    Operation operation = Operation::Addition;
    Level level = Level::Easy;
};
// Where the window opens: the operation and level of the latest day, else Addition, Easy.
ProgressSelection initialSelection(const history::ProgressReport& report);

} // namespace tabulon
