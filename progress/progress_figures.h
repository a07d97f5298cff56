#pragma once

#include "history/progress_report.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tabulon {

// The Progress window's figures and texts, worked out from a report without the toolkit.

// One day of the chart: the share of right answers and the median answer time.
struct ChartPoint {
    std::string day;
    double percentRight = 0;
    double medianSeconds = 0;
    std::int32_t answers = 0;
};

// The days of one operation and level, oldest first; days whose date can't be read are left out.
std::vector<ChartPoint> chartPoints(const std::vector<history::DayFigure>& days,
                                    std::int16_t operation, std::int16_t level);

// Whether the text is a "YYYY-MM-DD" date of the calendar.
bool isCalendarDay(const std::string& day);

// The smallest of 1, 2, 5, 10, 20, 50... seconds that is at least `seconds`: the top of the
// chart's time axis.
double timeAxisTop(double seconds);

struct ProgressSelection {
    std::int16_t operation = 1;
    std::int16_t level = 1;
};
// Where the window opens: the operation and level of the latest day, else Addition, Easy.
ProgressSelection initialSelection(const history::ProgressReport& report);

std::string operationName(std::int16_t operation);
std::string levelName(std::int16_t level);
// "7 x 8", with the sign the question shows.
std::string factText(const history::FactFigure& fact);
// "2.4 s"; "-" before any answer.
std::string secondsText(std::int32_t milliseconds);
// What the chart shows in words: its answers, days and share of right ones, or that there are
// none yet.
std::string selectionSummary(const std::vector<ChartPoint>& points, ProgressSelection selection);
// The settings file's lifetime counts.
std::string lifetimeText(std::int64_t right, std::int64_t wrong);
std::string factStateName(history::FactState state);

} // namespace tabulon
