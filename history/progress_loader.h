#pragma once

#include "progress_basis.h"
#include "progress_report.h"

#include <string>

namespace tabulon::history {

// The report over the history at `historyPath` and the basis; callable from any thread, reads
// the per-day and per-fact summaries, and of the clicks only the latest few weeks and set. A
// missing file is an empty history; one that can't be read gives the report's error and empty
// figures. The grid holds the 81 facts of x Easy, then the 81 of division Easy, each row-major:
// left operand 1..9 by right operand 1..9.
ProgressReport loadProgressReport(const std::string& historyPath, const ProgressBasis& basis);

} // namespace tabulon::history
