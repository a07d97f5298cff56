#pragma once

#include "learner_registry.h"
#include "text/translatable.h"

#include <functional>
#include <string>
#include <vector>

namespace tabulon {
class Messages;
}

namespace tabulon::learners {

// A line of the Learners window's list.
struct LearnerEntry {
    std::string id;
    std::string name;
    std::string text; // "Anna", "Anna (practising now)", "Ben (removed)"
    bool removed = false;
    bool current = false;
};

// The Learners window's steps over the registry: add, rename, remove (asked first, the files
// kept), bring back and switch to. The learner practising now can't be removed. Each step
// throws with a message for the parent when it can't be done.
class LearnersModel {
public:
    // `switchTo` puts another learner in front of the practice screens; `shown` gives the
    // texts in the learner's language.
    LearnersModel(LearnerRegistry& registry, std::string current,
                  std::function<void(const std::string&)> switchTo, Messages& messages,
                  ShownText shown = untranslated);

    std::vector<LearnerEntry> entries() const;
    const std::string& current() const { return m_current; }

    // Returns the new learner's id.
    std::string add(const std::string& typed);
    void rename(const std::string& id, const std::string& typed);
    // Asks first; returns whether the learner was removed.
    bool remove(const std::string& id);
    void restore(const std::string& id);
    void switchTo(const std::string& id);

private:
    Learner known(const std::string& id) const;

    LearnerRegistry& m_registry;
    std::string m_current;
    std::function<void(const std::string&)> m_switchTo;
    Messages& m_messages;
    ShownText m_shown;
};

} // namespace tabulon::learners
