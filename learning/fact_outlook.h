#pragma once

#include "history/progress_report.h"

#include <cstdint>

namespace tabulon::learning {

// Fills in the report's outlooks at `now` (seconds since 1970, UTC) from its first clicks:
// for every fact of x and / at Easy, the learner model's chance now and when it is next due.
void addOutlooks(history::ProgressReport& report, std::int64_t now);

} // namespace tabulon::learning
