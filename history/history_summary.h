#pragma once

#include "text/marked_text.h"

#include <cstdint>
#include <string>

namespace tabulon::history {

// One learner's history in a few figures, for an overview of several learners side by side.
struct HistorySummary {
    std::int32_t setsThisWeek = 0;   // sets begun on the last seven local days, today included
    std::int64_t questions = 0;      // questions answered, all time
    std::int64_t rightQuestions = 0; // of them right at the first click
    std::int32_t knownFacts = 0;
    std::int32_t weakFacts = 0;
    std::string lastDay; // "YYYY-MM-DD" of the latest answer, empty before any
    MarkedText error;    // when the history could not be read
};

// The summary of the history at `historyPath` on the local day `today` (YYYYMMDD); callable from
// any thread. A missing file is an empty history.
HistorySummary loadHistorySummary(const std::string& historyPath, std::int32_t today);

// The local day (YYYYMMDD) `days` days before `day`.
std::int32_t daysBefore(std::int32_t day, std::int32_t days);

} // namespace tabulon::history
