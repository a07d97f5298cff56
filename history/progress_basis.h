#pragma once

#include "progress_report.h"

#include <cstdint>
#include <vector>

namespace tabulon::history {

// What the progress report takes from outside the history: the settings file and the last set,
// read on the GUI thread.
struct ProgressBasis {
    std::int64_t lifetimeRight = 0;
    std::int64_t lifetimeWrong = 0;
    std::vector<Mistake> lastSetMistakes;
    bool weakFactsMoreOften = false;
};

} // namespace tabulon::history
