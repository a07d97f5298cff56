#pragma once

#include "answer_log.h"

#include <cstdint>
#include <functional>
#include <string>

namespace tabulon::history {

// One stored answer click, as an export lists it; a saved plan's click has no level.
struct ExportedAnswer {
    std::int64_t unixMs = 0;
    std::int32_t localDay = 0; // YYYYMMDD
    AnswerClick click;
    bool setStart = false;
};

// Hands every stored click to `each`, oldest first; callable from any thread. A missing file or
// one without tables has none; one that can't be read throws sqlite::SqliteError.
void readAnswers(const std::string& historyPath,
                 const std::function<void(const ExportedAnswer&)>& each);

} // namespace tabulon::history
