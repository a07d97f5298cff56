#pragma once

namespace tabulon {

// How the questions of a set are chosen: the levels' random draw, weak facts more often, or
// adaptive practice over the learner model.
enum class QuestionChoice { Levels, WeakFacts, Adaptive };

} // namespace tabulon
