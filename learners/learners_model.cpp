/*
 * Stands between the Learners window and the registry, adding the rules that depend on who is
 * practising now. Actions on an existing learner look them up afresh first, since another run may
 * have changed the list, and throw errors worded for the user. The current learner is remembered
 * here, while the switch itself is left to a callback.
 */
#include "learners_model.h"

#include "platform/messages.h"
#include "text/marked_text.h"

#include <stdexcept>

namespace tabulon::learners {

LearnersModel::LearnersModel(LearnerRegistry& registry, std::string current,
                             std::function<void(const std::string&)> switchTo, Messages& messages,
                             ShownText shown)
    : m_registry(registry), m_current(std::move(current)), m_switchTo(std::move(switchTo)),
      m_messages(messages), m_shown(std::move(shown)) {}

std::vector<LearnerEntry> LearnersModel::entries() const {
    std::vector<LearnerEntry> entries;
    for (const Learner& learner : m_registry.all()) {
        const bool current = learner.id == m_current;
        std::string text = learner.name;
        // Being removed outweighs being current: a learner who is both, say after a removal by
        // another run, shows as "(removed)".
        if (learner.removed) {
            text = fillIn(m_shown(TABULON_TR("tabulon", "%1 (removed)"), -1), {learner.name});
        } else if (current) {
            text =
                fillIn(m_shown(TABULON_TR("tabulon", "%1 (practising now)"), -1), {learner.name});
        }
        entries.push_back({learner.id, learner.name, std::move(text), learner.removed, current});
    }
    return entries;
}

// Gives a readable message in place of the registry's own error, which names only the bare id.
// Removed learners are found too.
Learner LearnersModel::known(const std::string& id) const {
    if (auto learner = m_registry.find(id)) {
        return *learner;
    }
    throw MarkedError(
        MarkedText::pattern(TABULON_TR("tabulon", "That learner is no longer there")));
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
    // Checked before the question, so nobody is asked to confirm what will be refused. The
    // registry still refuses to remove the last present learner.
    if (id == m_current) {
        throw MarkedError(MarkedText::pattern(
            TABULON_TR("tabulon", "%1 is practising now. Switch to another learner first"),
            {learner.name}));
    }
    const std::string question =
        fillIn(m_shown(TABULON_TR("tabulon", "Remove %1 from the list?\r\rTheir progress is kept, "
                                             "and \"Restore\" brings them back."),
                       -1),
               {learner.name});
    if (!m_messages.question(m_shown(TABULON_TR("tabulon", "Remove Learner"), -1), question)) {
        // False tells the caller that nothing changed and no error needs showing.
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
        throw MarkedError(MarkedText::pattern(
            TABULON_TR("tabulon", "%1 was removed. Restore them first"), {learner.name}));
    }
    // Switching to the learner already practising succeeds without running the callback.
    if (id == m_current) {
        return;
    }
    m_switchTo(id);
    // Set only after the callback returns: if it throws, the earlier learner remains the current
    // one here.
    m_current = id;
}

} // namespace tabulon::learners
