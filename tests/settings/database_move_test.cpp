/*
 * Checks that a database moves together with its -wal and -shm files, that a failed move changes
 * nothing, and which folder chooseHistoryFolder picks. The move tests fill an old and a new folder
 * from maps of file name to bytes, call moveDatabase and compare both folders whole, so a file
 * lost, altered or left over shows up.
 */
#include "settings/data_folder.h"
#include "settings/database_move.h"
#include "tests/support/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>

namespace tabulon::database_move_test {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;
using Files = std::map<std::string, std::string>;

// A missing folder gives an empty map, the same as a folder with no files.
Files filesIn(const fs::path& folder) {
    Files files;
    if (fs::is_directory(folder)) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            std::ifstream in(entry.path(), std::ios::binary);
            files[entry.path().filename().string()] =
                std::string(std::istreambuf_iterator<char>(in), {});
        }
    }
    return files;
}

// Makes the folder even when there are no files for it. Each stream is a temporary that closes at
// the end of its statement, so the bytes are written before the move starts.
void fill(const fs::path& folder, const Files& files) {
    fs::create_directories(folder);
    for (const auto& [name, bytes] : files) {
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }
}

TEST(DatabaseMove, MovesTheDatabaseWithWhatLiesBesideItAndNothingElse) {
    struct Case {
        const char* what;
        Files from, to;
        bool moved;
        Files fromAfter, toAfter;
    };
    const Files three{{"h.db", "db"}, {"h.db-wal", "log"}, {"h.db-shm", "index"}};
    // h.db decides: without it in the old folder, or with one already in the new folder, nothing
    // moves and the result is false. In the last case the log is already in the new folder while
    // h.db is still in the old one, so the move carries on and brings the three together.
    const Case cases[] = {
        {"with its log and index", three, {}, true, {}, three},
        {"closed cleanly, alone", {{"h.db", "db"}}, {}, true, {}, {{"h.db", "db"}}},
        {"a look-alike stays",
         {{"h.db", "db"}, {"h.db-journal", "j"}, {"h.dbx", "x"}},
         {},
         true,
         {{"h.db-journal", "j"}, {"h.dbx", "x"}},
         {{"h.db", "db"}}},
        {"a newer one there wins", three, {{"h.db", "newer"}}, false, three, {{"h.db", "newer"}}},
        {"nothing to move",
         {{"h.db-wal", "stray log"}},
         {},
         false,
         {{"h.db-wal", "stray log"}},
         {}},
        {"a move cut short is finished",
         {{"h.db", "db"}, {"h.db-shm", "index"}},
         {{"h.db-wal", "log"}},
         true,
         {},
         three},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder root;
        fill(root.path() / "old", c.from);
        fill(root.path() / "new", c.to);
        EXPECT_EQ(moveDatabase((root.path() / "old" / "h.db").string(),
                               (root.path() / "new" / "h.db").string()),
                  c.moved);
        EXPECT_EQ(filesIn(root.path() / "old"), c.fromAfter);
        EXPECT_EQ(filesIn(root.path() / "new"), c.toAfter);
    }
}

TEST(DatabaseMove, AFailedMoveLeavesTheDatabaseWholeWhereItWas) {
    const Files three{{"h.db", "db"}, {"h.db-wal", "log"}, {"h.db-shm", "index"}};
    struct Case {
        const char* what;
        Files to;
        const char* named;
    };
    // The file named in the error shows the order of the move: the log goes first, then the index.
    // In the first case the log has already moved when the index is stopped, so it has to be
    // brought back.
    const Case cases[] = {
        // The log went ahead; the index may not replace another.
        {"another index in the way", {{"h.db-shm", "someone's"}}, "h.db-shm"},
        {"no such folder", {}, "h.db-wal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder root;
        fill(root.path() / "old", three);
        // An empty map stands for the missing target folder. The new folder is made all the same,
        // so the comparison at the end holds for both cases.
        const fs::path to = c.to.empty() ? root.path() / "missing" : root.path() / "new";
        fill(root.path() / "new", c.to);
        try {
            moveDatabase((root.path() / "old" / "h.db").string(), (to / "h.db").string());
            // This records a failure without leaving the loop, so the folders are still compared.
            ADD_FAILURE() << "moved";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
        }
        EXPECT_EQ(filesIn(root.path() / "old"), three);
        EXPECT_EQ(filesIn(root.path() / "new"), c.to);
    }
}

TEST(HistoryFolder, BesideProgramFolderSettingsItStaysElseItGoesToTheDataFolder) {
    TempFolder program;
    TempFolder dataHome;
    const auto noDataHome = []() -> std::string { throw std::runtime_error("HOME is not set"); };
    // The settings folder has a trailing separator and the program folder has none, yet they must
    // count as the same. The throwing callback shows that the data home is not asked for.
    EXPECT_EQ(chooseHistoryFolder(program.withSeparator(), program.path().string(), noDataHome,
                                  "BRELLAX", "Tabulon"),
              program.withSeparator());

    // This folder doesn't exist yet; the call has to make it along with the two below it.
    const fs::path fresh = dataHome.path() / "share";
    EXPECT_EQ(chooseHistoryFolder(
                  "/home/ada/.config/BRELLAX/Tabulon/", program.path().string(),
                  [&] { return fresh.string(); }, "BRELLAX", "Tabulon"),
              (fresh / "BRELLAX" / "Tabulon").string() + kPathSeparator);
    EXPECT_TRUE(fs::is_directory(fresh / "BRELLAX" / "Tabulon"));
    EXPECT_THROW(chooseHistoryFolder("/home/ada/.config/BRELLAX/Tabulon/", program.path().string(),
                                     noDataHome, "BRELLAX", "Tabulon"),
                 std::runtime_error);
}

} // namespace
} // namespace tabulon::database_move_test
