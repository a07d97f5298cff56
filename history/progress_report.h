// history/progress_report.h
#pragma once
#include <cstdint>
#include <string>
#include <vector>
namespace tabulon::history {
// Operation 1..4 (+ - x /), level 1..3 (Easy, Medium, Hard), as the practice session numbers them.
struct DayFigure {   // one operation and level on one local day
    std::string day; // "YYYY-MM-DD", local time
    std::int16_t operation = 0;
    std::int16_t level = 0;
    std::int32_t answers = 0;  // answer clicks
    std::int32_t right = 0;    // of them right
    std::int32_t medianMs = 0; // median time from question shown to click
};
// Learning: every showing so far right at the first click within 3 s, but fewer than three.
enum class FactState { Unseen, Learning, Weak, Known };
struct FactFigure {
    std::int16_t operation = 0;
    std::int16_t level = 0;
    std::int32_t left = 0, right = 0; // the question's operands as shown ("left op right")
    std::int32_t showings = 0, misses = 0, medianMs = 0;
    FactState state = FactState::Unseen;
};
struct Mistake {          // a wrong click of the last set
    std::string question; // e.g. "7 x 8", as shown
    std::string chosen;   // the caption clicked
    std::string answer;   // the right answer
};
struct ProgressReport {
    std::vector<DayFigure> days;                       // oldest first
    std::int64_t lifetimeRight = 0, lifetimeWrong = 0; // the settings file's counts
    std::vector<FactFigure> weakest;                   // at most ten: most misses, then slowest
    std::vector<FactFigure>
        grid; // x and / Easy: the 9 x 9 table's facts (81, row-major 1..9 x 1..9)
    std::vector<Mistake> lastSetMistakes;
    bool weakFactsMoreOften = false; // the option's state
    std::string
        error; // non-empty when the history could not be read: show it, the window still opens
};
} // namespace tabulon::history
