/*
 * Runs LearnerRegistry on two temporary folders, one for settings and one for histories, and
 * checks both its answers and what it leaves on disk. The first learner uses the two folders
 * themselves, while each added one gets learners/<id>/ in both, under a generated id that has
 * nothing to do with the name. Removal only marks a learner, so the files stay and restore can
 * bring the learner back. The disk is what counts and not the object: a second registry on the
 * same folders sees the changes of the first.
 */
#include "learners/learner_name.h"
#include "learners/learner_registry.h"
#include "tests/support/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace tabulon::learners {
namespace {

namespace fs = std::filesystem;

// Every file in the folder with its bytes, so that a test can tell what changed.
std::map<std::string, std::string> snapshot(const test::TempFolder& folder) {
    // Keyed by the path relative to the folder. Only regular files are listed, so a new empty
    // folder doesn't show up here.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
        if (entry.is_regular_file()) {
            const std::string name = fs::relative(entry.path(), folder.path()).string();
            files[name] = folder.read(name);
        }
    }
    return files;
}

// The registry is declared last because it is built from the paths of the two folders.
class LearnerRegistryTest : public ::testing::Test {
protected:
    test::TempFolder settings;
    test::TempFolder data;
    LearnerRegistry registry{settings.withSeparator(), data.withSeparator()};
};

TEST_F(LearnerRegistryTest, AloneTheFirstLearnerIsTheProgramsOwnFilesAndNothingIsWritten) {
    // The byte order mark and the Windows line ends are there to be lost if anything rewrites the
    // file.
    settings.write("settings.ini", "\xEF\xBB\xBF[Interface]\r\nPlay Sounds=No\r\n\r\n");
    const auto before = snapshot(settings);

    const std::vector<Learner> learners = registry.present();
    ASSERT_EQ(learners.size(), 1u);
    EXPECT_EQ(learners[0].id, kFirstLearner);
    EXPECT_EQ(learners[0].name, kFirstLearnerName);
    EXPECT_EQ(registry.lastChosen(), kFirstLearner);
    const LearnerFolders folders = registry.folders(kFirstLearner);
    EXPECT_EQ(folders.settings, settings.withSeparator());
    EXPECT_EQ(folders.history, data.withSeparator());

    EXPECT_EQ(snapshot(settings), before);
    // Asked separately, since the snapshot would miss an empty folder.
    EXPECT_FALSE(fs::exists(settings.path() / "learners"));
    EXPECT_TRUE(fs::is_empty(data.path()));
}

TEST_F(LearnerRegistryTest, AddingLearnersLeavesTheFirstLearnersFilesByteForByte) {
    settings.write("settings.ini", "\xEF\xBB\xBF[Stats]\r\nCorrect=41\r\n\r\n");
    // The length is given because the header ends in a zero byte, at which the string would
    // otherwise stop: 15 characters and the zero make 16.
    data.write("history.sqlite", std::string("SQLite format 3\0", 16));
    const auto settingsBefore = snapshot(settings);
    const auto dataBefore = snapshot(data);

    const Learner anna = registry.add("Anna");
    const Learner ben = registry.add("Ben");
    registry.rename(ben.id, "Benjamin");
    registry.choose(anna.id);

    // Only the files from before are compared. Whole snapshots would differ, as the added learners
    // have files of their own under learners/.
    for (const auto& [file, bytes] : settingsBefore) {
        EXPECT_EQ(settings.read(file), bytes) << file;
    }
    for (const auto& [file, bytes] : dataBefore) {
        EXPECT_EQ(data.read(file), bytes) << file;
    }
    const LearnerFolders folders = registry.folders(anna.id);
    EXPECT_EQ(folders.settings, settings.withSeparator() + "learners/" + anna.id + "/");
    EXPECT_EQ(folders.history, data.withSeparator() + "learners/" + anna.id + "/");
    // The history's folder is there although no history has been written yet.
    EXPECT_TRUE(fs::is_directory(folders.history));
    EXPECT_NE(registry.folders(ben.id).settings, folders.settings);
}

TEST_F(LearnerRegistryTest, ListsTheFirstLearnerFirstThenByName) {
    registry.add("zoe");
    registry.add("Adam");
    registry.add("mia");
    std::vector<std::string> names;
    for (const Learner& learner : registry.all()) {
        names.push_back(learner.name);
    }
    // By name alone Adam would come before "First learner", so the first learner's place is a rule
    // of its own and not a result of the sorting.
    EXPECT_EQ(names, (std::vector<std::string>{"First learner", "Adam", "mia", "zoe"}));
}

// Names are shown, never used as file names: whatever is typed, the folder is a generated id
// inside learners/ and the name reads back as typed (blanks trimmed).
TEST_F(LearnerRegistryTest, UnsafeNamesStayNamesAndNeverBecomePaths) {
    // Some of these would climb out of the folder as paths, CON and nul.txt are device names in
    // Windows, and others match names the registry itself uses, such as the id "first".
    const std::string names[] = {
        "../../etc",    "..",       "CON",     "nul.txt",         "a/b\\c",
        "C:\\Users",    "~root",    "*?<>|\"", "\U0001F600 Emma", "  Lea  ",
        "settings.ini", "learners", "first",   ".hidden",         "\xD8\xB9\xD9\x84\xD9\x8A"};
    std::set<std::string> ids;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const Learner learner = registry.add(name);
        EXPECT_TRUE(isLearnerId(learner.id)) << learner.id;
        // insert reports false for an id that was there already, so this proves that all ids
        // differ.
        EXPECT_TRUE(ids.insert(learner.id).second);
        // The stored name is the checked one and not the typed one: "  Lea  " reads back as "Lea".
        EXPECT_EQ(registry.find(learner.id)->name, checkedName(name));
        // The folder ends in a separator, so the first parent_path only takes that off:
        // learners/<id>/ becomes learners/<id>, and the second gives learners.
        EXPECT_EQ(fs::path(registry.folders(learner.id).settings).parent_path().parent_path(),
                  settings.path() / "learners");
    }
    // Nothing but the learners' folders and the registry's own files anywhere.
    for (const auto& entry : fs::directory_iterator(settings.path())) {
        EXPECT_EQ(entry.path().filename(), "learners");
    }
    // Also shows that no half-made folder is left behind, since a name beginning with .new- is no
    // learner's id.
    for (const auto& entry : fs::directory_iterator(settings.path() / "learners")) {
        EXPECT_TRUE(isLearnerId(entry.path().filename().string())) << entry.path();
    }
    // Used as a folder's name, "../../etc" would lead from learners/ up past the settings folder
    // to exactly this place.
    EXPECT_FALSE(fs::exists(settings.path().parent_path() / "etc"));
}

TEST_F(LearnerRegistryTest, RefusesNamesThatCantBeShownOrThatAnotherLearnerHas) {
    registry.add("Anna");
    // \xC2\x85 is U+0085, a control character that takes two bytes in UTF-8, so a check of single
    // bytes below 0x20 would miss it. Names are compared without regard to case, and the message
    // gives the name as the other learner has it.
    const std::pair<std::string, std::string> refused[] = {
        {"", "A learner needs a name"},
        {" \t ", "A learner needs a name"},
        {"Line\nbreak", "The name may not hold line breaks or control characters"},
        {"Be\x07ll", "The name may not hold line breaks or control characters"},
        {"C1\xC2\x85", "The name may not hold line breaks or control characters"},
        {"bad \xFF utf", "The name is not valid text"},
        {std::string(41, 'x'), "The name is longer than 40 characters"},
        {"anna", "There is already a learner named \"Anna\""},
        {"First Learner", "There is already a learner named \"First learner\""},
    };
    for (const auto& [name, why] : refused) {
        SCOPED_TRACE(name);
        // Only NameRefused is caught; an error of another type would fail the test.
        try {
            registry.add(name);
            ADD_FAILURE() << "accepted";
        } catch (const NameRefused& error) {
            EXPECT_EQ(error.what(), why);
        }
    }
    // Forty characters of four bytes each are still forty characters.
    std::string emoji;
    for (int i = 0; i < 40; ++i) {
        emoji += "\U0001F600";
    }
    EXPECT_NO_THROW(registry.add(emoji));
    // The first learner, Anna and the emoji: none of the refused names left a learner behind.
    EXPECT_EQ(registry.all().size(), 3u);
}

TEST_F(LearnerRegistryTest, RemovalKeepsTheFilesAndRestoreBringsTheLearnerBack) {
    const Learner anna = registry.add("Anna");
    const LearnerFolders folders = registry.folders(anna.id);
    // Relative, because the same path holds below both the settings and the data folder.
    const std::string own = "learners/" + anna.id + "/";
    settings.write(own + "settings.ini", "kept");
    data.write(own + "history.sqlite", "kept too");
    registry.choose(anna.id);

    registry.remove(anna.id);
    EXPECT_EQ(registry.present().size(), 1u);
    // find still knows a removed learner, while present() leaves it out.
    EXPECT_TRUE(registry.find(anna.id)->removed);
    // Anna was the last choice, but a removed learner is not offered again, so the choice falls
    // back to the first.
    EXPECT_EQ(registry.lastChosen(), kFirstLearner);
    EXPECT_EQ(settings.read(own + "settings.ini"), "kept");
    EXPECT_EQ(data.read(own + "history.sqlite"), "kept too");

    // A removed learner's name is free again, and the two stay apart.
    const Learner other = registry.add("Anna");
    EXPECT_NE(other.id, anna.id);

    // Removed first, so that restoring the old Anna doesn't leave two present learners with one
    // name.
    registry.remove(other.id);
    registry.restore(anna.id);
    const auto back = registry.find(anna.id);
    EXPECT_FALSE(back->removed);
    EXPECT_EQ(back->name, "Anna");
    EXPECT_EQ(registry.folders(anna.id).settings, folders.settings);
    // The first learner and the old Anna; the other Anna stays removed.
    EXPECT_EQ(registry.present().size(), 2u);
}

TEST_F(LearnerRegistryTest, TheOnlyPresentLearnerCantBeRemovedNotEvenTheFirst) {
    // What counts is the number of present learners, not which one it is: once Anna exists, the
    // same call succeeds.
    EXPECT_THROW(registry.remove(std::string(kFirstLearner)), std::invalid_argument);
    const Learner anna = registry.add("Anna");
    registry.remove(std::string(kFirstLearner));
    // Anna was never chosen, but she is the only one present.
    EXPECT_EQ(registry.lastChosen(), anna.id);
    EXPECT_THROW(registry.remove(anna.id), std::invalid_argument);
    // The two refusals have different types: invalid_argument for the last learner present,
    // out_of_range for an id that nobody has. A path in place of an id is simply unknown as well,
    // so no folder is given for it.
    EXPECT_THROW(registry.remove("l0000000000000000"), std::out_of_range);
    EXPECT_THROW(registry.folders("../first"), std::out_of_range);
}

TEST_F(LearnerRegistryTest, AnUnreadableNameFileIsKeptAsideAndTouchesNoOtherLearner) {
    const Learner anna = registry.add("Anna");
    const Learner ben = registry.add("Ben");
    // The byte \xFF never occurs in UTF-8, so the name can't be read as text.
    const fs::path nameFile = settings.write("learners/" + anna.id + "/name", "An\xFFna");

    // Merely looking the learner up moves the bad file aside, so the checks of the folder must
    // come after this.
    const auto learner = registry.find(anna.id);
    EXPECT_EQ(learner->name, "Unnamed learner");
    EXPECT_FALSE(fs::exists(nameFile));
    int backups = 0;
    // The rest of the backup's name varies, so it is found by its beginning. It must hold the old
    // bytes unchanged.
    for (const auto& entry : fs::directory_iterator(nameFile.parent_path())) {
        if (entry.path().filename().string().starts_with("name.bak-")) {
            ++backups;
            EXPECT_EQ(settings.read(fs::relative(entry.path(), settings.path()).string()),
                      "An\xFFna");
        }
    }
    EXPECT_EQ(backups, 1);
    EXPECT_EQ(registry.find(ben.id)->name, "Ben");
    // Renaming gives the learner a readable name again, under the same id.
    registry.rename(anna.id, "Anna");
    EXPECT_EQ(registry.find(anna.id)->name, "Anna");
}

TEST_F(LearnerRegistryTest, TwoProgramsSeeEachOthersLearnersAndTheLastChoice) {
    // Stands in for a second running program. Each of the two is asked after the other has changed
    // something, with no reload in between, so a list kept in memory would fail here.
    LearnerRegistry other(settings.withSeparator(), data.withSeparator());
    const Learner anna = registry.add("Anna");
    EXPECT_EQ(other.find(anna.id)->name, "Anna");
    other.choose(anna.id);
    EXPECT_EQ(registry.lastChosen(), anna.id);
    // A half-made learner of a program that died is no learner.
    fs::create_directory(settings.path() / "learners" / ".new-l1234567890abcdef");
    // The first learner and Anna; the folder that begins with .new- is passed over.
    EXPECT_EQ(registry.all().size(), 2u);
}

TEST_F(LearnerRegistryTest, AnIdAlreadyTakenIsDrawnAgain) {
    int draws = 0;
    // Anna takes the first draw, aa. Ben draws aa again, finds it taken and gets bb with the third
    // draw, so three draws make two learners.
    LearnerRegistry scripted(settings.withSeparator(), data.withSeparator(), [&draws] {
        return ++draws < 3 ? std::string("l00000000000000aa") : std::string("l00000000000000bb");
    });
    EXPECT_EQ(scripted.add("Anna").id, "l00000000000000aa");
    EXPECT_EQ(scripted.add("Ben").id, "l00000000000000bb");
    EXPECT_EQ(draws, 3);
}

} // namespace
} // namespace tabulon::learners
