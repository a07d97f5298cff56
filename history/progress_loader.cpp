/*
 * Gathers the history figures of the progress report from the database. loadProgressReport first
 * lays down the parts that need no history, an unseen grid among them, then opens the file and
 * lets one reader after another fill its part within a single transaction. readFacts writes into
 * the grid by index, so emptyGrid must have run before it and gridIndex must agree with its order.
 * When a reader throws, the parts taken from the database are emptied again and the error is set.
 */
#include "progress_loader.h"

#include "arithmetic/median.h"
#include "history_store.h"
#include "progress_answers.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <tuple>
#include <utility>

namespace tabulon::history {

namespace {

constexpr std::size_t kWeakestShown = 10;
constexpr std::int32_t kGridSide = 9;
// The order here is the order of the two tables in the grid: gridIndex takes an operation's
// position as its table number.
constexpr Operation kGridOperations[] = {Operation::Multiplication, Operation::Division};

// Lays the facts down with `right` changing fastest, then `left`, then the operation, which is the
// order gridIndex computes. They start as Unseen with zero figures, so a fact the database has no
// row for still has its cell.
std::vector<FactFigure> emptyGrid() {
    std::vector<FactFigure> grid;
    for (const Operation operation : kGridOperations) {
        for (std::int32_t left = 1; left <= kGridSide; ++left) {
            for (std::int32_t right = 1; right <= kGridSide; ++right) {
                FactFigure fact;
                fact.operation = operation;
                fact.level = Level::Easy;
                fact.left = left;
                fact.right = right;
                grid.push_back(fact);
            }
        }
    }
    return grid;
}

// The place of a fact in the grid, or none.
std::optional<std::size_t> gridIndex(const FactFigure& fact) {
    const auto* operation =
        std::find(std::begin(kGridOperations), std::end(kGridOperations), fact.operation);
    // The bounds have to hold before the arithmetic below: 1 by 10 would otherwise land on index
    // 9, the cell of 2 by 1.
    if (operation == std::end(kGridOperations) || fact.level != Level::Easy || fact.left < 1 ||
        fact.left > kGridSide || fact.right < 1 || fact.right > kGridSide) {
        return std::nullopt;
    }
    const auto table = static_cast<std::size_t>(operation - std::begin(kGridOperations));
    // Division 3 by 4 is in table 1, so 1 * 81 + (3 - 1) * 9 + (4 - 1) = 102. The first cell is 0
    // and the last, Division 9 by 9, is 161.
    return table * kGridSide * kGridSide +
           static_cast<std::size_t>((fact.left - 1) * kGridSide + (fact.right - 1));
}

// The ORDER BY gives the report its oldest-first list, as rows are appended in the order they
// come. Of the times in the blob just the median is kept.
void readDays(Connection& db, ProgressReport& report) {
    Statement query =
        db.prepare("SELECT day, operation, level, answers, right_answers, times, questions, "
                   "right_questions FROM day_figure ORDER BY day, operation, level");
    while (query.step()) {
        const auto operation = operationNumbered(query.columnInt(1));
        const auto level = levelNumbered(query.columnInt(2));
        if (!operation || !level) {
            continue;
        }
        DayFigure figure;
        figure.day = localDayText(query.columnInt(0));
        figure.operation = *operation;
        figure.level = *level;
        figure.clicks = static_cast<std::int32_t>(query.columnInt(3));
        figure.rightClicks = static_cast<std::int32_t>(query.columnInt(4));
        figure.medianMs = medianOf(query.columnBlob(5));
        figure.questions = static_cast<std::int32_t>(query.columnInt(6));
        figure.rightQuestions = static_cast<std::int32_t>(query.columnInt(7));
        report.days.push_back(std::move(figure));
    }
}

void readFacts(Connection& db, ProgressReport& report) {
    Statement query = db.prepare("SELECT operation, level, left_operand, right_operand, showings, "
                                 "misses, recent, times FROM fact");
    std::vector<FactFigure> weak;
    while (query.step()) {
        const auto operation = operationNumbered(query.columnInt(0));
        const auto level = levelNumbered(query.columnInt(1));
        if (!operation || !level) {
            continue;
        }
        FactFigure fact;
        fact.operation = *operation;
        fact.level = *level;
        fact.left = static_cast<std::int32_t>(query.columnInt(2));
        fact.right = static_cast<std::int32_t>(query.columnInt(3));
        fact.showings = static_cast<std::int32_t>(query.columnInt(4));
        fact.misses = static_cast<std::int32_t>(query.columnInt(5));
        fact.state = factState(fact.showings, query.columnInt(6));
        const auto cell = gridIndex(fact);
        // A fact that is neither weak nor on the grid has no place in the report, so it is dropped
        // before its times are decoded.
        if (fact.state != FactState::Weak && !cell) {
            continue;
        }
        fact.medianMs = medianOf(query.columnBlob(7));
        // A weak fact of the grid goes to both places as two copies. readSlowness later works on
        // the copy in `weak`, so slowMs stays 0 in the grid.
        if (cell) {
            report.grid[*cell] = fact;
        }
        if (fact.state == FactState::Weak) {
            weak.push_back(fact);
        }
    }
    const auto weaker = [](const FactFigure& a, const FactFigure& b) {
        // Swapping a and b in the first two places sorts those downwards: 5 misses come before 4,
        // and at 5 each a median of 4000 ms before one of 3000. The other fields settle ties, so
        // the list doesn't change with the order of the rows.
        return std::tie(b.misses, b.medianMs, a.operation, a.level, a.left, a.right) <
               std::tie(a.misses, a.medianMs, b.operation, b.level, b.left, b.right);
    };
    const std::size_t shown = std::min(weak.size(), kWeakestShown);
    std::partial_sort(weak.begin(), weak.begin() + static_cast<std::ptrdiff_t>(shown), weak.end(),
                      weaker);
    weak.resize(shown);
    // Comes after the cut to ten, since it runs a query for each fact it is given.
    readSlowness(db, weak);
    report.weakest = std::move(weak);
}

// Rows arrive grouped by plan and by day within it, so a change of plan number ends one figure and
// begins the next: rows of plans 2, 2, 5 give two figures, with 2 and 1 questions. Without that
// ORDER BY a plan could appear twice.
std::vector<PlanFigure> readPlanFigures(Connection& db) {
    std::vector<PlanFigure> figures;
    // The query below names the plan column, so it is prepared only when hasPlans agrees.
    if (!hasPlans(db)) {
        return figures;
    }
    Statement query = db.prepare("SELECT plan, chosen = answer, elapsed_ms, day FROM answer "
                                 "WHERE plan <> 0 AND first_click = 1 ORDER BY plan, day");
    std::vector<std::int32_t> times;
    std::int64_t lastDay = 0;
    // Finishes the newest figure with what is known only after its last row. It does nothing
    // before the first plan, and the exchange leaves `times` empty for the next one.
    const auto close = [&] {
        if (!figures.empty()) {
            figures.back().medianMs = medianOf(std::exchange(times, {}));
            figures.back().lastDay = localDayText(lastDay);
        }
    };
    while (query.step()) {
        const auto plan = static_cast<std::int32_t>(query.columnInt(0));
        const std::int64_t day = query.columnInt(3);
        if (figures.empty() || figures.back().plan != plan) {
            // Has to run before lastDay is overwritten below, while it still holds the former
            // plan's last day.
            close();
            figures.push_back({plan});
            figures.back().firstDay = localDayText(day);
        }
        lastDay = day;
        ++figures.back().questions;
        figures.back().rightFirst += query.columnInt(1) != 0 ? 1 : 0;
        times.push_back(static_cast<std::int32_t>(query.columnInt(2)));
    }
    // The last plan has no row of another plan after it to close it.
    close();
    return figures;
}

} // namespace

ProgressReport loadProgressReport(const std::string& historyPath, const ProgressBasis& basis) {
    ProgressReport report;
    report.lifetimeRight = basis.lifetimeRight;
    report.lifetimeWrong = basis.lifetimeWrong;
    report.questionChoice = basis.questionChoice;
    report.grid = emptyGrid();
    if (!std::filesystem::exists(historyPath)) {
        return report;
    }
    try {
        Connection db = openHistoryForReading(historyPath, std::chrono::milliseconds(500));
        // One snapshot for both summaries, however the writer goes on meanwhile.
        db.exec("BEGIN");
        if (hasTables(db)) {
            readDays(db, report);
            readFacts(db, report);
            report.missedMost = readMissedMost(db, kWeakestShown);
            report.lastSetMistakes = readLastSetMistakes(db);
            report.multiplicationClicks =
                readFirstClicks(db, Operation::Multiplication, Level::Easy);
            report.divisionClicks = readFirstClicks(db, Operation::Division, Level::Easy);
            report.plans = readPlanFigures(db);
        }
        db.exec("COMMIT");
    } catch (const std::exception& e) {
        // A reader may have thrown half-way, so the grid is built anew rather than left partly
        // filled. The lifetime counts and the question choice stay, as they come from the basis
        // and not from this file.
        report.days.clear();
        report.weakest.clear();
        report.missedMost.clear();
        report.lastSetMistakes.clear();
        report.multiplicationClicks.clear();
        report.divisionClicks.clear();
        report.plans.clear();
        report.grid = emptyGrid();
        report.error = unreadHistory(historyPath, e);
    }
    return report;
}

} // namespace tabulon::history
