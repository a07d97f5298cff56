#pragma once

#include "learning/fact.h"

#include <cstdint>

namespace tabulon::learning {

// The memory of one fact in the FSRS-5 model: stability (days until the chance of recall falls
// to 0.9), difficulty (1 to 10) and the time of the latest showing.
struct FsrsMemory {
    double stability = 0;
    double difficulty = 0;
    std::int64_t lastTime = 0;
};

// The FSRS grades. A wrong first click is Again; a right one is Good when fluent, Hard when slow.
enum class Grade { Again = 1, Hard = 2, Good = 3 };

Grade gradeOf(const Showing& showing);

// The chance of recall `time` seconds after the epoch of `memory.lastTime`, from the power
// forgetting curve; 1 at or before the latest showing.
double retrievability(const FsrsMemory& memory, std::int64_t time);

// The memory after a fact's first showing.
FsrsMemory firstMemory(Grade grade, std::int64_t time);

// The memory after a later showing: the recall or lapse rule across days, the short-term rule
// within the same day.
FsrsMemory nextMemory(const FsrsMemory& memory, Grade grade, std::int64_t time);

} // namespace tabulon::learning
