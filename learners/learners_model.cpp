#include "learners_model.h"

#include "platform/messages.h"

#include <stdexcept>

namespace tabulon::learners {

LearnersModel::LearnersModel(LearnerRegistry& registry, std::string current,
                             std::function<void(const std::string&)> switchTo, Messages& messages)
    : m_registry(registry), m_current(std::move(current)), m_switchTo(std::move(switchTo)),
      m_messages(messages) {}

std::vector<LearnerEntry> LearnersModel::entries() const {
    std::vector<LearnerEntry> entries;
    for (const Learner& learner : m_registry.all()) {
        const bool current = learner.id == m_current;
        std::string text = learner.name;
        if (learner.removed) {
            text += " (removed)";
        } else if (current) {
            text += " (practising now)";
        }
        entries.push_back({learner.id, learner.name, std::move(text), learner.removed, current});
    }
    return entries;
}

Learner LearnersModel::known(const std::string& id) const {
    if (auto learner = m_registry.find(id)) {
        return *learner;
    }
    throw std::runtime_error("That learner is no longer there");
}

std::string LearnersModel::add(const std::string& typed) {
    return m_registry.add(typed).id;
}

void LearnersModel::rename(const std::string& id, const std::string& typed) {
    known(id);
    m_registry.rename(id, typed);
}

bool LearnersModel::remove(const std::string& id) {
    const Learner learner = known(id);
    if (id == m_current) {
        throw std::runtime_error(learner.name +
                                 " is practising now. Switch to another learner first");
    }
    if (!m_messages.question("Remove Learner", "Remove " + learner.name +
                                                   " from the list?\r\rTheir progress "
                                                   "is kept, and \"Restore\" brings them back.")) {
        return false;
    }
    m_registry.remove(id);
    return true;
}

void LearnersModel::restore(const std::string& id) {
    known(id);
    m_registry.restore(id);
}

void LearnersModel::switchTo(const std::string& id) {
    const Learner learner = known(id);
    if (learner.removed) {
        throw std::runtime_error(learner.name + " was removed. Restore them first");
    }
    if (id == m_current) {
        return;
    }
    m_switchTo(id);
    m_current = id;
}

} // namespace tabulon::learners
