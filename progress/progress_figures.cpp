/*
 * Turns a practice report into the numbers and English texts of the Progress window, with plain
 * functions that keep no state between calls. chartPoints picks the days of one operation and
 * level, and selectionSummary then counts from those points alone, so the sentence and the chart
 * rest on the same days. Operations run from 1 to 4 and levels from 1 to 3; the name functions
 * treat any other number as Division or Hard.
 */
#include "progress_figures.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace tabulon {

namespace {

// Floored, so that a single miss never reads as 100 %.
std::int64_t percentOf(std::int64_t part, std::int64_t whole) {
    // An empty whole gives 0 instead of a division by zero. 199 of 200 gives 19900 / 200 = 99.
    return whole > 0 ? part * 100 / whole : 0;
}

std::string counted(std::int64_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

const char* operationSign(std::int16_t operation) {
    switch (operation) {
    case 1:
        return "+";
    case 2:
        return "-";
    case 3:
        return "x";
    default:
        return "\u00F7";
    }
}

} // namespace

bool isCalendarDay(const std::string& day) {
    // The length is tested first, so that the fixed positions read here and below lie inside the
    // text.
    if (day.size() != 10 || day[4] != '-' || day[7] != '-') {
        return false;
    }
    int number[3] = {0, 0, 0};
    const std::size_t starts[3] = {0, 5, 8};
    const std::size_t lengths[3] = {4, 2, 2};
    for (int part = 0; part < 3; ++part) {
        for (std::size_t i = 0; i < lengths[part]; ++i) {
            const char c = day[starts[part] + i];
            if (c < '0' || c > '9') {
                return false;
            }
            number[part] = number[part] * 10 + (c - '0');
        }
    }
    const std::chrono::year_month_day date{std::chrono::year(number[0]),
                                           std::chrono::month(unsigned(number[1])),
                                           std::chrono::day(unsigned(number[2]))};
    // Digits in the right places don't make a date yet: 2023-02-29 gets this far and fails here,
    // as does month 13.
    return date.ok();
}

std::vector<ChartPoint> chartPoints(const std::vector<history::DayFigure>& days,
                                    std::int16_t operation, std::int16_t level) {
    std::vector<ChartPoint> points;
    for (const auto& figure : days) {
        // Days without answers must go here, before the division by `answers` below.
        if (figure.operation != operation || figure.level != level || figure.answers <= 0) {
            continue;
        }
        if (!isCalendarDay(figure.day)) {
            continue;
        }
        points.push_back({figure.day, 100.0 * figure.right / figure.answers,
                          figure.medianMs / 1000.0, figure.answers});
    }
    return points;
}

// Tries 1, 2 and 5 times each power of ten in rising order, so the first that fits is the
// smallest. 12 seconds passes 1, 2, 5 and 10 and gives 20; zero gives 1.
double timeAxisTop(double seconds) {
    double top = 1;
    for (;;) {
        for (const double step : {1.0, 2.0, 5.0}) {
            if (top * step >= seconds) {
                return top * step;
            }
        }
        top *= 10;
    }
}

ProgressSelection initialSelection(const history::ProgressReport& report) {
    // Goes from the back, where the latest day stands. Numbers outside the ranges are passed over,
    // so that the window's boxes have an entry for whatever is returned.
    for (auto figure = report.days.rbegin(); figure != report.days.rend(); ++figure) {
        if (figure->operation >= 1 && figure->operation <= 4 && figure->level >= 1 &&
            figure->level <= 3) {
            return {figure->operation, figure->level};
        }
    }
    return {};
}

std::string operationName(std::int16_t operation) {
    switch (operation) {
    case 1:
        return "Addition";
    case 2:
        return "Subtraction";
    case 3:
        return "Multiplication";
    default:
        return "Division";
    }
}

std::string levelName(std::int16_t level) {
    switch (level) {
    case 1:
        return "Easy";
    case 2:
        return "Medium";
    default:
        return "Hard";
    }
}

std::string factText(const history::FactFigure& fact) {
    return std::to_string(fact.left) + " " + operationSign(fact.operation) + " " +
           std::to_string(fact.right);
}

std::string secondsText(std::int32_t milliseconds) {
    if (milliseconds <= 0) {
        return "-";
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", milliseconds / 1000.0);
    return text;
}

std::string selectionSummary(const std::vector<ChartPoint>& points, ProgressSelection selection) {
    const std::string name = operationName(selection.operation) + ", " + levelName(selection.level);
    std::int64_t answers = 0;
    double right = 0;
    for (const auto& point : points) {
        answers += point.answers;
        // A point holds a percentage and no count of right answers, so the count is worked back: 2
        // of 3 is kept as about 66.67, and 66.67 x 3 / 100 is about 2.
        right += point.percentRight * point.answers / 100.0;
    }
    if (answers == 0) {
        return "No answers yet at " + name + ".";
    }
    // The sum is rounded before percentOf floors it: cut off instead, 1.9999999 would count as 1
    // right answer.
    return name + ": " + counted(answers, "answer", "answers") + " on " +
           counted(std::int64_t(points.size()), "day", "days") + ", " +
           std::to_string(percentOf(std::llround(right), answers)) + " % right.";
}

std::string lifetimeText(std::int64_t right, std::int64_t wrong) {
    if (right + wrong <= 0) {
        return "All time: no answers yet.";
    }
    return "All time: " + std::to_string(right) + " right, " + std::to_string(wrong) + " wrong (" +
           std::to_string(percentOf(right, right + wrong)) + " % right).";
}

std::string factStateName(history::FactState state) {
    switch (state) {
    case history::FactState::Known:
        return "known";
    case history::FactState::Weak:
        return "weak";
    case history::FactState::Learning:
        return "learning";
    default:
        return "not asked yet";
    }
}

} // namespace tabulon
