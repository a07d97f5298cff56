/*
 * Checks when SoundCues plays a cue, which path it hands to the player and when it stores a
 * default path in the [Interface] section. Each test writes its own settings.ini, fires cues, then
 * compares what the recording player received with what the settings hold.
 */
#include "settings/ini_file.h"
#include "sound/sound_cues.h"
#include "tests/support/fakes.h"
#include "tests/support/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace tabulon {
namespace {

using test::RecordingSoundPlayer;
using test::TempFolder;

class SoundCuesTest : public ::testing::Test {
protected:
    // Each call overwrites the file and builds a new IniFile, so a looped case doesn't see keys
    // stored by the case before.
    IniFile& settingsWith(const std::string& interfaceLines) {
        folder.write("settings.ini", "[Interface]\r\n" + interfaceLines);
        settings.emplace((folder.path() / "settings.ini").string());
        return *settings;
    }
    // Reads through a second IniFile, so the answer comes from the file and not from anything
    // `settings` holds. A missing key and an empty one both give "".
    std::string onDisk(std::string_view key) {
        return IniFile((folder.path() / "settings.ini").string()).ReadString("Interface", key, "");
    }

    TempFolder folder;
    std::optional<IniFile> settings;
    RecordingSoundPlayer player;
};

TEST_F(SoundCuesTest, OnlyExactlyYesPlaysAndFillsNothingOtherwise) {
    // Besides "No", these cover the wrong letter case, a missing key and an empty value.
    for (const char* lines : {"Play Sounds=No\r\n", "Play Sounds=yes\r\n", "Play Sounds=YES\r\n",
                              "", "Play Sounds=\r\n"}) {
        SoundCues cues(settingsWith(lines), player, "/opt/drill");
        cues.PlaySoundCue("Sound1", kOperationSoundFile);
        EXPECT_TRUE(player.played.empty()) << lines;
        EXPECT_EQ(onDisk("Sound1"), "") << lines;
    }
}

TEST_F(SoundCuesTest, FirstCueFillsOnlyItsOwnKeyWithTheDefaultPath) {
    struct Row {
        PathCase policy;
        const char* stored;
    };
    // The insensitive policy lower-cases the whole default path, folder included; the sensitive
    // one keeps "/Apps/Drill" as given.
    for (const auto& row : {Row{PathCase::Sensitive, "/Apps/Drill/wind.wav"},
                            Row{PathCase::Insensitive, "/apps/drill/wind.wav"}}) {
        // The player is shared by both rows, so the first row's path must go before the exact
        // comparison below.
        player.played.clear();
        SoundCues cues(settingsWith("Play Sounds=Yes\r\n"), player, "/Apps/Drill", row.policy);
        cues.PlaySoundCue("Sound1", kOperationSoundFile);
        EXPECT_EQ(onDisk("Sound1"), row.stored);
        EXPECT_EQ(player.played, std::vector<std::string>{row.stored});
        for (const char* other : {"Sound4", "Sound5", "Sound6"}) {
            // The marker default tells a key that was never written from one stored empty.
            EXPECT_EQ(settings->ReadString("Interface", other, "<absent>"), "<absent>");
        }
    }
}

TEST_F(SoundCuesTest, AStoredPathIsPlayedUnchangedEvenWhenTheFileIsMissing) {
    // The capital in "Chime.wav" would show any change of case, and the missing folder any check
    // that the file exists.
    SoundCues cues(settingsWith("Play Sounds=Yes\r\nSound5=/no/such/Chime.wav\r\n"), player,
                   "/opt/drill");
    cues.PlaySoundCue("Sound5", kCorrectSoundFile);
    EXPECT_EQ(player.played, std::vector<std::string>{"/no/such/Chime.wav"});
    EXPECT_EQ(onDisk("Sound5"), "/no/such/Chime.wav");
}

TEST_F(SoundCuesTest, AKeyHoldingOnlyBlanksIsFilledWithTheDefault) {
    // Three blanks count as no path, so the default is built from the program folder: "/opt/drill"
    // and "next.wav".
    SoundCues cues(settingsWith("Play Sounds=Yes\r\nSound6=   \r\n"), player, "/opt/drill");
    cues.PlaySoundCue("Sound6", kNextSoundFile);
    EXPECT_EQ(onDisk("Sound6"), "/opt/drill/next.wav");
}

TEST_F(SoundCuesTest, TheSwitchTakesEffectAtTheNextCue) {
    SoundCues cues(settingsWith("Play Sounds=Yes\r\n"), player, "/opt/drill");
    cues.PlaySoundCue("Sound4", kWrongSoundFile);
    // Changes the same IniFile the cues were built with. The count staying at one shows the switch
    // is read at each cue, not once at construction.
    settings->WriteString("Interface", "Play Sounds", "No");
    cues.PlaySoundCue("Sound4", kWrongSoundFile);
    EXPECT_EQ(player.played.size(), 1u);
}

TEST_F(SoundCuesTest, AFailedWriteOfTheDefaultPathPlaysNothing) {
    SoundCues cues(settingsWith("Play Sounds=Yes\r\n"), player, "/opt/drill");
    // The file stays readable, so the switch still reads "Yes" and it is storing the path that
    // fails. The exception must come before the player is called.
    std::filesystem::permissions(folder.path() / "settings.ini",
                                 std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    EXPECT_THROW(cues.PlaySoundCue("Sound1", kOperationSoundFile), std::runtime_error);
    EXPECT_TRUE(player.played.empty());
}

} // namespace
} // namespace tabulon
