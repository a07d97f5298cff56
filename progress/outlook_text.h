#pragma once

#include "history/progress_report.h"

#include <cstdint>
#include <string>

namespace tabulon {

// "chance now 83 %, next due 2027-01-05 17:30" (local time), "chance now 41 %, due now" or
// "chance now 97 %, not due within a year".
std::string outlookText(const history::FactOutlook& outlook, std::int64_t now);

// The grid's marks with adaptive practice: a fact likely right within 3 s counts as known, one
// more likely missed than not as weak, the rest as learning.
history::FactState outlookState(double chance);

// What the grid of one operation says with adaptive practice, and which of its facts are due:
// "Each cell: the chance now of a right answer within 3 s, in per cent. Due now: 7 x 8, 6 x 9
// and 12 more." (the least likely first), or "... Nothing is due now."
std::string outlookSummary(const history::ProgressReport& report, Operation operation);

} // namespace tabulon
