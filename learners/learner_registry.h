#pragma once

#include "text/translatable.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tabulon::learners {

// The learner whose files are the program's own: "settings.ini" and the history where the
// program has always kept them.
inline constexpr std::string_view kFirstLearner = "first";
// What the first learner is called until someone names them (a marked text).
inline constexpr const char* kFirstLearnerName = TABULON_TR("tabulon", "First learner");

struct Learner {
    std::string id;
    std::string name;
    // Removed learners keep their files and can be brought back.
    bool removed = false;
};

// The folders of one learner's files, each ending with a separator.
struct LearnerFolders {
    std::string settings; // holds "settings.ini"
    std::string history;  // holds the practice history
};

// Makes a fresh identifier for a new learner's folder.
using IdSource = std::function<std::string()>;
// "l" and 16 hexadecimal digits from the system's random source.
std::string randomLearnerId();
// Whether `id` is one that randomLearnerId() makes: only such folders are learners'.
bool isLearnerId(std::string_view id);

// The learners of one computer account. The first learner's files stay where they are; the
// registry itself lives in "learners/" beside them and is made only when a learner is added or
// the first one is named, so that a program nobody adds a learner to writes nothing new. Each
// other learner has a folder "learners/<id>/" of their own beside the first learner's settings
// and another beside their history (the same folder when those are one), named by a generated
// identifier, never by the name: the name is kept inside, in "name". Every write replaces a
// small file whole or renames a folder, so two programs running at once see one state or the
// other. Throws std::runtime_error when a file can't be written.
class LearnerRegistry {
public:
    // Over the first learner's folders, each ending with a separator.
    // `shown` gives the names of learners not named yet in the learner's language.
    LearnerRegistry(std::string settingsFolder, std::string historyFolder,
                    IdSource newId = randomLearnerId, ShownText shown = untranslated);

    // The first learner first, then the others by name. A name file that can't be read is kept
    // aside as an unreadable settings file is, and the learner is listed under a stand-in name.
    std::vector<Learner> all() const;
    // Those not removed.
    std::vector<Learner> present() const;
    std::optional<Learner> find(std::string_view id) const;

    // Throws NameRefused for a name checkedName() refuses or one a present learner already has
    // (letter case aside).
    Learner add(std::string_view name);
    void rename(std::string_view id, std::string_view name);
    // Marks the learner removed; their files stay. The last present learner can't be removed.
    void remove(std::string_view id);
    void restore(std::string_view id);

    // The learner chosen last, when still present; else the first present one.
    std::string lastChosen() const;
    void choose(std::string_view id);

    // Creates the learner's folders when missing. Throws std::out_of_range for an unknown id.
    LearnerFolders folders(std::string_view id) const;

private:
    std::string metaFolder(std::string_view id) const;
    std::string readName(std::string_view id) const;
    void checkFreeName(const std::string& name, std::string_view except) const;
    void requireKnown(std::string_view id) const;

    std::string m_settingsFolder;
    std::string m_historyFolder;
    IdSource m_newId;
    ShownText m_shown;
};

} // namespace tabulon::learners
