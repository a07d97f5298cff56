/*
 * Turns the day figures of a practice report into what a chart can draw: points with a day number,
 * a percentage and seconds, a rounded top for the time axis, and date labels thinned to fit a
 * given count. The report names days by text, while the axis counts them from 1970-01-01;
 * calendarDay and dayText convert between the two. No state is kept between calls, so the
 * functions can be used in any order.
 */
#include "progress_figures.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace tabulon {

std::optional<std::int32_t> calendarDay(const std::string& day) {
    if (day.size() != 10 || day[4] != '-' || day[7] != '-') {
        return std::nullopt;
    }
    int number[3] = {0, 0, 0};
    const std::size_t starts[3] = {0, 5, 8};
    const std::size_t lengths[3] = {4, 2, 2};
    for (int part = 0; part < 3; ++part) {
        // Digits are read one by one, so signs and spaces are refused: "2026-12-05" gives 2026, 12
        // and 5.
        for (std::size_t i = 0; i < lengths[part]; ++i) {
            const char c = day[starts[part] + i];
            if (c < '0' || c > '9') {
                return std::nullopt;
            }
            number[part] = number[part] * 10 + (c - '0');
        }
    }
    const std::chrono::year_month_day date{std::chrono::year(number[0]),
                                           std::chrono::month(unsigned(number[1])),
                                           std::chrono::day(unsigned(number[2]))};
    // Well-formed digits may still name no day: "2026-02-30" gets this far and gives none.
    if (!date.ok()) {
        return std::nullopt;
    }
    return std::chrono::sys_days(date).time_since_epoch().count();
}

std::string dayText(std::int32_t daysSince1970) {
    const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(daysSince1970))};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", int(date.year()), unsigned(date.month()),
                  unsigned(date.day()));
    return text;
}

std::vector<ChartPoint> chartPoints(const std::vector<history::DayFigure>& days,
                                    Operation operation, Level level) {
    std::vector<ChartPoint> points;
    for (const auto& figure : days) {
        // Leaving out days without questions also keeps the division below from dividing by zero.
        if (figure.operation != operation || figure.level != level || figure.questions <= 0) {
            continue;
        }
        const auto number = calendarDay(figure.day);
        if (!number) {
            continue;
        }
        points.push_back({figure.day, *number, 100.0 * figure.rightQuestions / figure.questions,
                          figure.medianMs / 1000.0, figure.questions, figure.rightQuestions,
                          figure.clicks});
    }
    return points;
}

double timeAxisTop(double seconds) {
    double top = 1;
    for (;;) {
        for (const double step : {1.0, 2.0, 5.0}) {
            // For 7 seconds 1, 2 and 5 are too small, then 10 fits. Zero or less gives 1.
            if (top * step >= seconds) {
                return top * step;
            }
        }
        top *= 10;
    }
}

std::vector<AxisLabel> dayAxisLabels(std::int32_t first, std::int32_t last, std::size_t most) {
    using namespace std::chrono;
    most = std::max<std::size_t>(most, 1);
    if (last < first) {
        return {};
    }
    for (const std::int32_t step : {1, 2, 7, 14}) {
        // Days 0 to 13 with room for 7 labels: step 1 needs 14, step 2 needs 13 / 2 + 1 = 7 and is
        // taken.
        if (std::size_t((last - first) / step + 1) <= most) {
            std::vector<AxisLabel> labels;
            for (std::int32_t day = first; day <= last; day += step) {
                labels.push_back({day, dayText(day)});
            }
            return labels;
        }
    }
    const auto monthOf = [](std::int32_t day) {
        const year_month_day date{sys_days(days(day))};
        // Months are counted through from year 0, so that steps cross year ends: December 2026 is
        // 2026 * 12 + 11 = 24323.
        return int(date.year()) * 12 + int(unsigned(date.month())) - 1;
    };
    const auto firstOf = [](int month) {
        const year_month_day date{year(month / 12), std::chrono::month(unsigned(month % 12 + 1)),
                                  std::chrono::day(1)};
        return std::int32_t(sys_days(date).time_since_epoch().count());
    };
    for (const int step : {1, 2, 3, 6, 12, 24, 60, 120}) {
        // The first month boundary on or after `first` that the step falls on.
        int month = monthOf(first);
        if (firstOf(month) < first) {
            ++month;
        }
        // Rounds up to a multiple of the step, which ties labels to the calendar and not to
        // `first`: 24323 with step 3 becomes 24324, January 2027.
        month = (month + step - 1) / step * step;
        std::vector<AxisLabel> labels;
        for (; firstOf(month) <= last; month += step) {
            const std::string text = dayText(firstOf(month));
            labels.push_back(
                {firstOf(month), step % 12 == 0 ? text.substr(0, 4) : text.substr(0, 7)});
        }
        // A long step can jump past `last` and give no label at all, so an empty list doesn't
        // count as fitting.
        if (!labels.empty() && labels.size() <= most) {
            return labels;
        }
    }
    return {{first, dayText(first)}};
}

ProgressSelection initialSelection(const history::ProgressReport& report) {
    if (report.days.empty()) {
        return {};
    }
    // Takes the last entry as the latest day, so the report has to list its days oldest first.
    return {report.days.back().operation, report.days.back().level};
}

} // namespace tabulon
