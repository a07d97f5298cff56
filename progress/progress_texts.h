#pragma once

#include "arithmetic/operation.h"
#include "history/progress_report.h"
#include "progress_figures.h"

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

namespace tabulon {

// The Progress window's figures in words, in the language shown and with its number and date
// forms; under English, exactly the program's own.

// "1488", or "1.488" under German.
QString numberShown(std::int64_t n);
// "7 x 8", with the signs the questions show.
QString factShown(const history::FactFigure& fact, SignStyle signs);
// "2.4 s"; "-" before any answer.
QString secondsShown(std::int32_t milliseconds);
// "73 %": the share of questions right, rounded as the set's Statistics rounds it.
QString percentShown(std::int64_t right, std::int64_t questions);
// A day of the history ("2026-12-05"), a month ("2026-12") or a year ("2027").
QString dayShown(const std::string& day);
// "12 questions, 75 % right at the first click, median time 2.1 s. Best sprint score: 14."
QString planSummaryShown(const SavedPlanScore& plan,
                         const std::vector<history::PlanFigure>& figures);
// What the chart shows in words, over all its days: questions, days, the share right at the
// first click and the clicks; or that there are none yet.
QString selectionSummaryShown(const std::vector<ChartPoint>& points, ProgressSelection selection);
// The settings file's lifetime counts: clicks of every operation and level together.
QString lifetimeShown(std::int64_t right, std::int64_t wrong);
// Why a weak fact is weak: "missed", or "right, but 4.2 s" when it was only slow.
QString weakReasonShown(const history::FactFigure& fact);
// "26 of 29".
QString missedShown(const history::FactFigure& fact);
QString factStateShown(history::FactState state);
// "chance now 83 %, next due 2027-01-05 17:30" (local time), "chance now 41 %, due now" or
// "chance now 97 %, not due within a year".
QString outlookShown(const history::FactOutlook& outlook, std::int64_t now);
// What the grid of one operation says with adaptive practice, and which of its facts are due:
// "Each cell: the chance now of a right answer within 3 s, in per cent. Due now: 7 x 8, 6 x 9
// and 12 more." (the least likely first), or "... Nothing is due now."
QString outlookSummaryShown(const history::ProgressReport& report, Operation operation,
                            SignStyle signs);

} // namespace tabulon
