/*
 * Keeps the list of learners as files and folders, with nothing cached: every question about a
 * learner reads the disk again through all(), so changes made by another run are seen. A learner
 * is a folder named by an id, with a name file and, once removed, a mark file inside; the first
 * learner is listed even without a folder. Changes check the id and the name first and write
 * afterwards, so a refused request leaves the files of the learners as they were.
 */
#include "learner_registry.h"

#include "learner_name.h"
#include "settings/database_move.h"
#include "settings/durable_file.h"
#include "settings/kept_aside.h"
#include "text/marked_text.h"
#include "text/text_case.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

namespace tabulon::learners {

namespace {

namespace fs = std::filesystem;

constexpr const char* kFolder = "learners/";
constexpr const char* kNameFile = "name";
constexpr const char* kRemovedMark = "removed";
constexpr const char* kLastFile = "last";
constexpr const char* kStandInName = TABULON_TR("tabulon", "Unnamed learner");
// A name file is a few dozen bytes; anything much larger is not one.
constexpr std::size_t kMaxNameFileSize = 4096;
constexpr std::size_t kIdDigits = 16;

// A folder that is already there counts as success, so callers needn't look first. They make the
// parent "learners/" before a folder inside it.
void makeFolder(const std::string& folder) {
    if (const int error = createFolder(folder); error != 0 && error != EEXIST) {
        throw MarkedError(
            MarkedText::pattern(TABULON_TR("tabulon", "Cannot create the folder \"%1\". %2"),
                                {folder, std::strerror(error)}));
    }
}

MarkedError<std::out_of_range> noLearner(std::string_view id) {
    return MarkedError<std::out_of_range>(
        MarkedText::pattern(TABULON_TR("tabulon", "No learner \"%1\""), {std::string(id)}));
}

// Looks at the entry itself without following links, so a link whose target is gone still counts
// as existing and its name as taken.
bool exists(const std::string& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

// The whole file when it is a regular one of at most `limit` bytes; none otherwise.
std::optional<std::string> readSmallFile(const std::string& path, std::size_t limit) {
    std::error_code error;
    // When the size can't be read, file_size() returns the largest value there is, which also
    // fails the limit.
    if (!fs::is_regular_file(path, error) || fs::file_size(path, error) > limit || error) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    // One byte more than the limit is asked for, so that a file that grew after the size check is
    // noticed and refused, not cut short.
    std::string bytes(limit + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.bad() || static_cast<std::size_t>(in.gcount()) > limit) {
        return std::nullopt;
    }
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

} // namespace

std::string randomLearnerId() {
    std::random_device source;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string id = "l";
    for (std::size_t i = 0; i < kIdDigits; ++i) {
        id += "0123456789abcdef"[digit(source)];
    }
    return id;
}

bool isLearnerId(std::string_view id) {
    // The length is tested first, which keeps front() off an empty id. "l0123456789abcdef" has 17
    // characters and passes; "last", capital digits and the ".new-" folders of add() don't.
    return id.size() == kIdDigits + 1 && id.front() == 'l' &&
           std::all_of(id.begin() + 1, id.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

LearnerRegistry::LearnerRegistry(std::string settingsFolder, std::string historyFolder,
                                 IdSource newId, ShownText shown)
    : m_settingsFolder(std::move(settingsFolder)), m_historyFolder(std::move(historyFolder)),
      m_newId(std::move(newId)), m_shown(std::move(shown)) {}

std::string LearnerRegistry::metaFolder(std::string_view id) const {
    return m_settingsFolder + kFolder + std::string(id) + "/";
}

// Always gives a name to show, whatever state the file is in. Though const, it may move an
// unreadable name file aside, so merely listing the learners can change the disk.
std::string LearnerRegistry::readName(std::string_view id) const {
    const std::string path = metaFolder(id) + kNameFile;
    const bool first = id == kFirstLearner;
    if (!exists(path)) {
        return m_shown(first ? kFirstLearnerName : kStandInName, -1);
    }
    if (const auto bytes = readSmallFile(path, kMaxNameFileSize)) {
        try {
            // A stored name meets the same rules as a typed one. A line break at the end of a file
            // edited by hand is trimmed, one in the middle makes the file unreadable.
            return checkedName(*bytes);
        } catch (const NameRefused&) {
            // Kept aside below.
        }
    }
    try {
        keepAside(path, MarkedText::pattern(
                            TABULON_TR("tabulon", "The learner's name file \"%1\" can't be read"),
                            {path}));
    } catch (const std::exception&) {
        // Left where it is; the stand-in name serves this run all the same.
    }
    return m_shown(first ? kFirstLearnerName : kStandInName, -1);
}

std::vector<Learner> LearnerRegistry::all() const {
    // The first learner goes in before the folder is looked at, so the list is never empty.
    std::vector<Learner> learners{{std::string(kFirstLearner), readName(kFirstLearner),
                                   exists(metaFolder(kFirstLearner) + kRemovedMark)}};
    std::error_code error;
    // With the error code given, a missing "learners/" folder simply yields no entries instead of
    // throwing.
    for (const auto& entry : fs::directory_iterator(m_settingsFolder + kFolder, error)) {
        const std::string id = entry.path().filename().string();
        if (!isLearnerId(id) || !entry.is_directory(error)) {
            continue;
        }
        learners.push_back({id, readName(id), exists(metaFolder(id) + kRemovedMark)});
    }
    // The first learner stays in front, outside the sort. Equal names are ordered by id, so that
    // the list doesn't change its order between calls.
    std::sort(learners.begin() + 1, learners.end(), [](const Learner& a, const Learner& b) {
        const std::string left = lowerAsciiCase(a.name);
        const std::string right = lowerAsciiCase(b.name);
        return left != right ? left < right : a.id < b.id;
    });
    return learners;
}

std::vector<Learner> LearnerRegistry::present() const {
    std::vector<Learner> learners = all();
    std::erase_if(learners, [](const Learner& learner) { return learner.removed; });
    return learners;
}

// Finds removed learners too, which restore() depends on.
std::optional<Learner> LearnerRegistry::find(std::string_view id) const {
    for (Learner& learner : all()) {
        if (learner.id == id) {
            return std::move(learner);
        }
    }
    return std::nullopt;
}

void LearnerRegistry::requireKnown(std::string_view id) const {
    if (!find(id)) {
        throw noLearner(id);
    }
}

// Only present learners hold their names. `except` lets rename() keep a learner's own name or
// change just its letter case; add() passes an empty id, which matches nobody.
void LearnerRegistry::checkFreeName(const std::string& name, std::string_view except) const {
    for (const Learner& learner : present()) {
        if (learner.id != except && equalsIgnoringAsciiCase(learner.name, name)) {
            throw NameRefused(TABULON_TR("tabulon", "There is already a learner named \"%1\""),
                              learner.name);
        }
    }
}

Learner LearnerRegistry::add(std::string_view typed) {
    const std::string name = checkedName(typed);
    checkFreeName(name, {});
    makeFolder(m_settingsFolder + kFolder);
    // An id that is malformed or taken costs one attempt. The limit ends the search should the id
    // source keep giving such ids.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string id = m_newId();
        if (!isLearnerId(id) || exists(metaFolder(id))) {
            continue;
        }
        // Made whole under a name no listing takes for a learner, then put in place, so that no
        // run ever sees a learner without a name.
        const std::string staging = m_settingsFolder + kFolder + ".new-" + id;
        makeFolder(staging);
        replaceFileDurably(staging + "/" + kNameFile, name);
        if (const int error = renameNoReplace(staging, m_settingsFolder + kFolder + id);
            error != 0) {
            // The staging folder is cleared away on any failure. If the id was taken since the
            // check above, the next attempt draws another; other errors are reported.
            fs::remove_all(staging);
            if (error == EEXIST || error == ENOTEMPTY) {
                continue;
            }
            throw MarkedError(MarkedText::pattern(
                TABULON_TR("tabulon", "Cannot create the learner's folder \"%1\". %2"),
                {metaFolder(id), std::strerror(error)}));
        }
        // Called for its side effect: it makes the new learner's history folder.
        folders(id);
        return {id, name, false};
    }
    throw MarkedError(
        MarkedText::pattern(TABULON_TR("tabulon", "Cannot find a free folder for a new learner")));
}

void LearnerRegistry::rename(std::string_view id, std::string_view typed) {
    requireKnown(id);
    const std::string name = checkedName(typed);
    checkFreeName(name, id);
    makeFolder(m_settingsFolder + kFolder);
    // The first learner may have no folder here until named or removed, so it is made on demand.
    makeFolder(metaFolder(id));
    replaceFileDurably(metaFolder(id) + kNameFile, name);
}

void LearnerRegistry::remove(std::string_view id) {
    requireKnown(id);
    const std::vector<Learner> left = present();
    // The id is compared as well as the count, so marking an already removed learner again isn't
    // refused when one other is left.
    if (left.size() == 1 && left.front().id == id) {
        throw MarkedError<std::invalid_argument>(
            MarkedText::pattern(TABULON_TR("tabulon", "The only learner can't be removed")));
    }
    makeFolder(m_settingsFolder + kFolder);
    makeFolder(metaFolder(id));
    // The mark counts by being there; its contents are never read.
    replaceFileDurably(metaFolder(id) + kRemovedMark, "");
}

void LearnerRegistry::restore(std::string_view id) {
    requireKnown(id);
    const std::string mark = metaFolder(id) + kRemovedMark;
    // A missing mark is no error, so restoring a learner who is present changes nothing.
    if (const int error = removeFile(mark); error != 0 && error != ENOENT) {
        throw MarkedError(MarkedText::pattern(TABULON_TR("tabulon", "Cannot remove \"%1\". %2"),
                                              {mark, std::strerror(error)}));
    }
}

std::string LearnerRegistry::lastChosen() const {
    const std::vector<Learner> learners = present();
    if (const auto last = readSmallFile(m_settingsFolder + kFolder + kLastFile, 64)) {
        for (const Learner& learner : learners) {
            // Compared whole, which works because choose() writes the bare id without a line end.
            // A removed learner isn't among `learners`, so their id falls through to the first
            // present one.
            if (learner.id == *last) {
                return learner.id;
            }
        }
    }
    return learners.empty() ? std::string(kFirstLearner) : learners.front().id;
}

void LearnerRegistry::choose(std::string_view id) {
    requireKnown(id);
    makeFolder(m_settingsFolder + kFolder);
    replaceFileDurably(m_settingsFolder + kFolder + kLastFile, id);
}

LearnerFolders LearnerRegistry::folders(std::string_view id) const {
    if (id == kFirstLearner) {
        // The first learner's folders are handed back as given, and nothing is created for them.
        return {m_settingsFolder, m_historyFolder};
    }
    if (!isLearnerId(id) || !exists(metaFolder(id))) {
        // An id is checked for its form before it becomes part of a path, so text such as "../x"
        // never reaches the disk.
        throw noLearner(id);
    }
    LearnerFolders folders{metaFolder(id), m_historyFolder + kFolder + std::string(id) + "/"};
    // When settings and history share one folder, both paths are the same and already exist, which
    // makeFolder() accepts.
    makeFolder(m_historyFolder + kFolder);
    makeFolder(folders.history);
    return folders;
}

} // namespace tabulon::learners
