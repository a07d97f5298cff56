#include "settings/data_folder.h"
#include "settings/ini_file.h"
#include "settings/settings_keys.h"
#include "tests/support/temp_folder.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>

namespace tabulon {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

const std::string kBom = "\xEF\xBB\xBF";

TEST(DataFolder, FirstStartInWritableProgramFolderWritesPlaySoundsYesThere) {
    TempFolder program;
    TempFolder appData;
    const std::string dataFolder = chooseDataFolder(
        program.path().string(), [&] { return appData.path().string(); }, "BRELLAX", "Tabulon");
    EXPECT_EQ(dataFolder, program.withSeparator());

    const auto settings = openSettingsFile(dataFolder);
    settlePlaySounds(*settings);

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

        EXPECT_EQ(dataFolder, appData.string() + "/BRELLAX/Tabulon/");
        EXPECT_TRUE(fs::is_directory(appData / "BRELLAX" / "Tabulon"));
        EXPECT_EQ(program.read("chk.tmp"), "someone else's");
    }
}

TEST(DataFolder, ThePerUserFolderIsAskedForOnlyWhenItIsUsed) {
    TempFolder program;
    const auto noHome = []() -> std::string { throw std::runtime_error("HOME is not set"); };

    EXPECT_EQ(chooseDataFolder(program.path().string(), noHome, "BRELLAX", "Tabulon"),
              program.withSeparator());
    program.write("chk.tmp", "");
    EXPECT_THROW(chooseDataFolder(program.path().string(), noHome, "BRELLAX", "Tabulon"),
                 std::runtime_error);
}

TEST(DataFolder, EveryMissingPerUserFolderIsMadePrivate) {
    TempFolder program;
    program.write("chk.tmp", "");
    TempFolder home;
    const fs::path appData = home.path() / "missing" / "config";

    const std::string dataFolder = chooseDataFolder(
        program.path().string(), [&] { return appData.string(); }, "BRELLAX", "Tabulon");

    EXPECT_EQ(dataFolder, appData.string() + "/BRELLAX/Tabulon/");
    for (const auto& made :
         {home.path() / "missing", appData, appData / "BRELLAX", appData / "BRELLAX" / "Tabulon"}) {
        SCOPED_TRACE(made.string());
        EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all);
    }
}

TEST(DataFolder, PlaySoundsStaysNoOnlyWhenExactlyNo) {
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
        settlePlaySounds(*openSettingsFile(folder.withSeparator()));

        const IniFile after((folder.path() / "settings.ini").string());
        EXPECT_EQ(after.ReadString(keys::kInterface, keys::kPlaySounds, ""), settled);
    }
}

TEST(DataFolder, PlaySoundsNoIsFoundWhateverTheLetterCaseOfItsNames) {
    TempFolder folder;
    const std::string stored = test::readTestData("settings/lowercase_names/settings.ini");
    folder.write("settings.ini", stored);

    settlePlaySounds(*openSettingsFile(folder.withSeparator()));

    EXPECT_EQ(folder.read("settings.ini"), stored);
}

TEST(DataFolder, UnreadableSettingsAreKeptAsBackupAndStartEmpty) {
    TempFolder folder;
    const std::string invalid = test::readTestData("settings/invalid_utf8/settings.ini");
    folder.write("settings.ini", invalid);
    folder.write("settings.ini.bak", "an older backup");

    const auto settings = openSettingsFile(folder.withSeparator());

    EXPECT_EQ(settings->serialize(), kBom);
    EXPECT_EQ(folder.read("settings.ini.bak"), invalid);
    EXPECT_FALSE(fs::exists(folder.path() / "settings.ini"));
    settlePlaySounds(*settings);
    EXPECT_EQ(folder.read("settings.ini"), kBom + "[Interface]\r\nPlay Sounds=Yes\r\n\r\n");
}

TEST(DataFolder, FolderNamedSettingsIniIsMovedAside) {
    TempFolder folder;
    folder.write("settings.ini/inside", "x");

    const auto settings = openSettingsFile(folder.withSeparator());

    EXPECT_EQ(settings->serialize(), kBom);
    EXPECT_EQ(folder.read("settings.ini.bak/inside"), "x");
}

TEST(DataFolder, FailedRecoveryIsReported) {
    TempFolder folder;
    fs::create_directory(folder.path() / "settings.ini");
    // A folder can't be renamed over a file.
    folder.write("settings.ini.bak", "kept");

    EXPECT_THAT([&] { openSettingsFile(folder.withSeparator()); },
                ThrowsMessage<std::runtime_error>(HasSubstr("settings.ini.bak")));
    EXPECT_EQ(folder.read("settings.ini.bak"), "kept");
}

} // namespace
} // namespace tabulon
