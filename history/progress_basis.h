#pragma once

#include "settings/question_choice.h"

#include <cstdint>

namespace tabulon::history {

// What the progress report takes from the settings file, read on the GUI thread.
struct ProgressBasis {
    std::int64_t lifetimeRight = 0;
    std::int64_t lifetimeWrong = 0;
    QuestionChoice questionChoice = QuestionChoice::Levels;
};

} // namespace tabulon::history
