/*
 * Keeps plans as text in the settings and reads them back on each call, so nothing is cached here.
 * Lookups by id go through plans(), and save() writes only what requirePlayable() has passed.
 */
#include "plan_store.h"

#include "plan_text.h"
#include "settings/settings.h"

#include <stdexcept>

namespace tabulon::plans {

PlanStore::PlanStore(Settings& settings) : m_settings(settings) {}

std::vector<Plan> PlanStore::plans() const {
    std::vector<Plan> plans;
    for (const StoredPlan& stored : m_settings.storedPlans()) {
        if (auto plan = planFromText(stored.text)) {
            // The text carries no id; the settings hold it beside the text.
            plan->id = stored.id;
            plans.push_back(std::move(*plan));
        }
    }
    return plans;
}

std::optional<Plan> PlanStore::plan(std::int32_t id) const {
    for (Plan& plan : plans()) {
        if (plan.id == id) {
            return std::move(plan);
        }
    }
    return std::nullopt;
}

Plan PlanStore::save(Plan plan) {
    requirePlayable(plan);
    // Read before storing, so that the old clock is still at hand to compare with the new one.
    const std::optional<Plan> before = plan.id == 0 ? std::nullopt : this->plan(plan.id);
    plan.id = m_settings.storePlan({plan.id, planText(plan)});
    if (before && (before->timeMode != plan.timeMode || before->seconds != plan.seconds) &&
        bestScore(plan.id)) {
        m_settings.eraseBestSprintScore(plan.id);
    }
    return plan;
}

void PlanStore::erase(std::int32_t id) {
    m_settings.erasePlan(id);
}

std::optional<std::int32_t> PlanStore::bestScore(std::int32_t id) const {
    return m_settings.bestSprintScore(id);
}

bool PlanStore::offerScore(std::int32_t id, std::int32_t score) {
    const std::optional<std::int32_t> best = bestScore(id);
    // A tie isn't kept: a best of 12 is replaced by 13, not by another 12.
    if (best && *best >= score) {
        return false;
    }
    m_settings.setBestSprintScore(id, score);
    return true;
}

} // namespace tabulon::plans
