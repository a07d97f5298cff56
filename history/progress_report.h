// history/progress_report.h
#pragma once
#include "arithmetic/operation.h"
#include "settings/question_choice.h"
#include "text/marked_text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>
namespace tabulon::history {
// Rows of an operation or level this version doesn't know (a newer one wrote them) are left out.
struct DayFigure {   // one operation and level on one local day
    std::string day; // "YYYY-MM-DD", local time
    Operation operation = Operation::Addition;
    Level level = Level::Easy;
    std::int32_t clicks = 0;         // answer clicks, retries included
    std::int32_t rightClicks = 0;    // of them right
    std::int32_t questions = 0;      // questions shown and answered
    std::int32_t rightQuestions = 0; // of them right with no wrong click, as a set counts them
    std::int32_t medianMs = 0;       // median time from question shown to click
};
// Learning: every showing so far right at the first click within 3 s, but fewer than three.
enum class FactState { Unseen, Learning, Weak, Known };
struct FactFigure {
    Operation operation = Operation::Addition;
    Level level = Level::Easy;
    std::int32_t left = 0, right = 0; // the question's operands as shown ("left op right")
    std::int32_t showings = 0, misses = 0, medianMs = 0;
    FactState state = FactState::Unseen;
    // A weak fact whose last showings were all right, some too slow: the latest slow time.
    std::int32_t slowMs = 0;
};
// The first answer click on one showing of a question, as the learner model reads it.
struct FirstClick {
    std::int32_t left = 0, right = 0; // the question's operands as shown
    std::int64_t unixMs = 0;          // when the click came
    bool correct = false;
    std::int32_t elapsedMs = 0; // since the question was shown
};

// What the learner model says of a fact of the grid, shown with adaptive practice.
struct FactOutlook {
    Operation operation = Operation::Multiplication;
    std::int32_t left = 0, right = 0;
    double chance = 0; // of a right first click within 3 s, now
    // When that chance falls below the target, in seconds since 1970 (UTC); now when it is
    // below already, none when not within a year.
    std::optional<std::int64_t> dueAt;
};

struct Mistake { // a wrong click of the last set
    Operation operation = Operation::Addition;
    std::int32_t left = 0, right = 0; // the question's operands as shown
    std::string chosen;               // the caption clicked
    std::string answer;               // the right answer
};
struct PlanFigure { // the answers of one saved plan, all days together
    std::int32_t plan = 0;
    std::int32_t questions = 0;              // questions answered
    std::int32_t rightFirst = 0;             // of them right at the first click
    std::int32_t medianMs = 0;               // median time to the first click
    std::string firstDay = {}, lastDay = {}; // "YYYY-MM-DD"
};
// The span that "missed most" looks back over, up to the latest answer.
inline constexpr std::int32_t kMissedMostDays = 28;
struct ProgressReport {
    std::vector<DayFigure> days;                       // oldest first
    std::int64_t lifetimeRight = 0, lifetimeWrong = 0; // the settings file's click counts
    std::vector<FactFigure> weakest;                   // at most ten: most misses, then slowest
    // At most ten: the facts whose questions were missed most over the last kMissedMostDays
    // days of practice; showings and misses count those days only.
    std::vector<FactFigure> missedMost;
    std::vector<FactFigure>
        grid; // x and / Easy: the 9 x 9 table's facts (81, row-major 1..9 x 1..9)
    std::vector<Mistake> lastSetMistakes;
    std::vector<PlanFigure> plans;                          // by plan id
    QuestionChoice questionChoice = QuestionChoice::Levels; // the option's state
    // The first clicks on the grid's facts, x then /, oldest first, for adaptive practice.
    std::vector<FirstClick> multiplicationClicks;
    std::vector<FirstClick> divisionClicks;
    std::vector<FactOutlook> outlooks; // from those clicks, at the moment below
    std::int64_t outlookAt = 0;        // seconds since 1970 (UTC)
    MarkedText error; // when the history could not be read: show it, the window still opens
};
} // namespace tabulon::history
