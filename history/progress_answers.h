#pragma once

#include "history_store.h"
#include "progress_report.h"

#include <vector>

namespace tabulon::history {

// The parts of the progress report read from the clicks themselves, newest first, so that each
// reads only as far back as it needs.

// The wrong clicks since the start of the latest set; none when no set was marked.
std::vector<Mistake> readLastSetMistakes(Connection& db);

// The facts whose questions were missed most over the last kMissedMostDays days up to the
// latest click, each with its state now; at most `count`, the most missed first.
std::vector<FactFigure> readMissedMost(Connection& db, std::size_t count);

// For each weak fact whose last showings were all right, the latest time that was too slow.
void readSlowness(Connection& db, std::vector<FactFigure>& weak);

} // namespace tabulon::history
