#pragma once

#include "history/progress_report.h"

namespace tabulon {

// The grid's marks with adaptive practice: a fact likely right within 3 s counts as known, one
// more likely missed than not as weak, the rest as learning.
history::FactState outlookState(double chance);

} // namespace tabulon
