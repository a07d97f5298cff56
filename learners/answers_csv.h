#pragma once

#include "progress/progress_services.h"

#include <string>
#include <vector>

namespace tabulon::learners {

// Every answer click of the history at `historyPath` as CSV for a spreadsheet, a header line
// first, every field quoted and none able to start a formula, lines ended by CR LF (RFC 4180).
// Each names its plan from `plans`, the learner's saved ones, or "standard". Throws
// sqlite::SqliteError when the history can't be read.
std::string answersCsv(const std::string& historyPath, const std::vector<SavedPlanScore>& plans);

} // namespace tabulon::learners
