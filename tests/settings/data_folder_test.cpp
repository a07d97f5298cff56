/*
 * Checks how the folder for the settings file is chosen at start, how its Play Sounds value is
 * settled, and what becomes of a settings file that can't be read. The tests of the choice give
 * chooseDataFolder a program folder and a callback for the per-user base, and compare the returned
 * path, which ends in a separator. The others put a settings.ini in place, run settle or
 * openSettingsFile on its folder and compare what is on disk afterwards.
 */
#include "settings/data_folder.h"
#include "settings/ini_file.h"
#include "settings/settings.h"
#include "settings/settings_keys.h"
#include "tests/settings/data_folder_files.h"
#include "tests/support/temp_folder.h"
#include "text/local_time_text.h"

#include <ctime>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <regex>
#include <set>
#include <vector>

// A namespace of its own: the settings tests compile as one unit, beside ini_file_test.cpp's
// helpers of the same names.
namespace tabulon::data_folder_test {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

TEST(DataFolder, FirstStartInWritableProgramFolderWritesPlaySoundsYesThere) {
    TempFolder program;
    TempFolder appData;
    const std::string dataFolder = chooseDataFolder(
        program.path().string(), [&] { return appData.path().string(); }, "BRELLAX", "Tabulon");
    EXPECT_EQ(dataFolder, program.withSeparator());

    settle(dataFolder);

    // The bytes are compared whole: the byte order mark, CRLF line ends and the blank line after
    // the section are all part of the format.
    EXPECT_EQ(program.read("settings.ini"), kBom + "[Interface]\r\nPlay Sounds=Yes\r\n\r\n");
    EXPECT_FALSE(fs::exists(program.path() / "chk.tmp"));
    EXPECT_TRUE(fs::is_empty(appData.path()));
}

TEST(DataFolder, ExistingChkTmpMakesThePerUserFolderHoldTheSettings) {
    TempFolder program;
    program.write("chk.tmp", "someone else's");
    TempFolder home;
    // The configuration folder itself may be missing on a fresh account.
    for (const auto& appData : {home.path(), home.path() / "config"}) {
        SCOPED_TRACE(appData.string());
        const std::string dataFolder = chooseDataFolder(
            program.path().string(), [&] { return appData.string(); }, "BRELLAX", "Tabulon");

        EXPECT_EQ(dataFolder, (appData / "BRELLAX" / "Tabulon").string() + kPathSeparator);
        // The call itself has to make the folder with its missing parents: in the second round
        // config, BRELLAX and Tabulon are all new.
        EXPECT_TRUE(fs::is_directory(appData / "BRELLAX" / "Tabulon"));
        EXPECT_EQ(program.read("chk.tmp"), "someone else's");
    }
}

// Windows's file names ignore letter case: another program's CHK.TMP is the test file's name
// there, and the program folder counts as taken; elsewhere it is a file of its own.
TEST(DataFolder, AChkTmpInOtherLettersTakesTheProgramFolderOnlyWhereNamesIgnoreCase) {
    TempFolder program;
    program.write("CHK.TMP", "someone else's");
    TempFolder appData;
    const std::string dataFolder = chooseDataFolder(
        program.path().string(), [&] { return appData.path().string(); }, "BRELLAX", "Tabulon");
#ifdef _WIN32
    EXPECT_EQ(dataFolder, (appData.path() / "BRELLAX" / "Tabulon").string() + kPathSeparator);
#else
    EXPECT_EQ(dataFolder, program.withSeparator());
#endif
    EXPECT_EQ(program.read("CHK.TMP"), "someone else's");
}

TEST(DataFolder, ThePerUserFolderIsAskedForOnlyWhenItIsUsed) {
    TempFolder program;
    // The callback throws, so the first call below can only succeed if it never asks for the
    // per-user folder.
    const auto noHome = []() -> std::string { throw std::runtime_error("HOME is not set"); };

    EXPECT_EQ(chooseDataFolder(program.path().string(), noHome, "BRELLAX", "Tabulon"),
              program.withSeparator());
    // An empty chk.tmp is enough to take the program folder; the callback's exception then reaches
    // the caller.
    program.write("chk.tmp", "");
    EXPECT_THROW(chooseDataFolder(program.path().string(), noHome, "BRELLAX", "Tabulon"),
                 std::runtime_error);
}

TEST(DataFolder, PlaySoundsStaysNoOnlyWhenExactlyNo) {
    // Pairs of stored and settled value. Only the exact spelling "No" survives; "no" and "NO"
    // become "Yes", as do an empty value and an absent key.
    const std::pair<std::optional<std::string_view>, std::string_view> cases[] = {
        {"no", "Yes"}, {"No", "No"}, {std::nullopt, "Yes"}, {"NO", "Yes"}, {"", "Yes"},
    };
    for (const auto& [stored, settled] : cases) {
        SCOPED_TRACE(std::string(stored.value_or("(absent)")));
        TempFolder folder;
        {
            IniFile before((folder.path() / "settings.ini").string());
            if (stored) {
                before.WriteString(keys::kInterface, keys::kPlaySounds, *stored);
            }
            before.UpdateFile();
        }
        settle(folder.withSeparator());

        const IniFile after((folder.path() / "settings.ini").string());
        EXPECT_EQ(after.ReadString(keys::kInterface, keys::kPlaySounds, ""), settled);
    }
}

TEST(DataFolder, PlaySoundsNoIsFoundWhateverTheLetterCaseOfItsNames) {
    TempFolder folder;
    const std::string stored = test::readTestData("settings/lowercase_names/settings.ini");
    folder.write("settings.ini", stored);

    settle(folder.withSeparator());

    // The file must stay the same byte for byte: a lookup that minded letter case would miss the
    // stored value and add a second one.
    EXPECT_EQ(folder.read("settings.ini"), stored);
}

// Gives local time in the form the backup names use, such as 20240131-235959. The fields have
// fixed widths and run from year to second, so comparing two stamps as text compares their times
// as long as the clock's offset stays the same.
std::string localStamp(std::time_t at) {
    std::tm local{};
    toLocalTime(at, local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

TEST(DataFolder, EveryUnreadableFileIsKeptAsABackupOfItsOwnAndTheStartIsEmpty) {
    TempFolder folder;
    const std::string invalid = test::readTestData("settings/invalid_utf8/settings.ini");
    folder.write("settings.ini.bak", "a backup of an earlier version");
    const std::time_t before = std::time(nullptr);

    // Three bad starts in a row, most likely within one second.
    std::set<std::string> moved;
    for (int start = 1; start <= 3; ++start) {
        // The bytes differ in each round, so a backup that overwrote another would leave the set
        // kept below smaller than moved.
        const std::string bytes = invalid + std::to_string(start);
        folder.write("settings.ini", bytes);
        moved.insert(bytes);

        const auto settings = openSettingsFile(folder.withSeparator());
        EXPECT_EQ(settings->serialize(), kBom);
        EXPECT_FALSE(fs::exists(folder.path() / "settings.ini"));
    }
    const std::time_t after = std::time(nullptr);

    std::set<std::string> kept;
    for (const auto& name : backupsIn(folder)) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(
            std::regex_match(name, std::regex(R"(settings\.ini\.bak-[0-9]{8}-[0-9]{6}(-[0-9]+)?)")))
            << name;
        // "settings.ini.bak-" is 17 characters long and the stamp 15 (8 + 1 + 6), so a trailing
        // number such as -1 is left out of the comparison.
        const std::string stamp = name.substr(17, 15);
        EXPECT_GE(stamp, localStamp(before));
        EXPECT_LE(stamp, localStamp(after));
        kept.insert(folder.read(name));
    }
    EXPECT_EQ(kept, moved);
    EXPECT_EQ(folder.read("settings.ini.bak"), "a backup of an earlier version");

    // With the bad file moved away, the folder settles like one on a first start.
    settle(folder.withSeparator());
    EXPECT_EQ(folder.read("settings.ini"), kBom + "[Interface]\r\nPlay Sounds=Yes\r\n\r\n");
}

} // namespace
} // namespace tabulon::data_folder_test
