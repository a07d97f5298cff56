#pragma once

#include "plan.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tabulon {
class Settings;
}

namespace tabulon::plans {

// The learner's saved plans and their best sprint scores, in the settings file. Nothing is
// written until a plan is saved.
class PlanStore {
public:
    explicit PlanStore(Settings& settings);

    // The plans that can be played, in the order they were first saved; a value that doesn't
    // read is left out.
    std::vector<Plan> plans() const;
    std::optional<Plan> plan(std::int32_t id) const;

    // Saves the plan, a new one when its id is 0, and returns it with its id. Throws
    // std::invalid_argument with planProblem()'s words when it can't be played; throws as the
    // settings file does. A saved plan whose sprint changed length loses its best score, which
    // no longer compares.
    Plan save(Plan plan);
    void erase(std::int32_t id);

    std::optional<std::int32_t> bestScore(std::int32_t id) const;
    // Keeps a sprint's score when it beats the best so far (or is the first); true when kept.
    bool offerScore(std::int32_t id, std::int32_t score);

private:
    Settings& m_settings;
};

} // namespace tabulon::plans
