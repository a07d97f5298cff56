/*
 * Plays cues through real settings read from an ini file in a temporary folder and checks two
 * outcomes: what the recording player was asked to play and what the file then holds. Each test
 * calls cuesOver() to build the chain from file to cues, plays a cue, then looks at `player` and
 * onDisk(). No sound is heard, so the named sound files need not exist.
 */
#include "settings/ini_file.h"
#include "settings/settings.h"
#include "sound/sound_cues.h"
#include "tests/support/fakes.h"
#include "tests/support/native_path.h"
#include "tests/support/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace tabulon {
namespace {

using test::RecordingSoundPlayer;
using test::TempFolder;

class SoundCuesTest : public ::testing::Test {
protected:
    // Order matters: the file is written before IniFile opens it, and each later object is built
    // on the one before. A second call in the same test replaces the whole file, so keys filled by
    // an earlier round are gone, but `player` keeps its record.
    SoundCues& cuesOver(const std::string& interfaceLines, const std::string& programFolder,
                        PathCase policy = kPlatformPathCase) {
        folder.write("settings.ini", "[Interface]\r\n" + interfaceLines);
        settings.emplace((folder.path() / "settings.ini").string());
        typed.emplace(*settings, programFolder, policy);
        made.emplace(*typed, player);
        return *made;
    }
    // Reads through a new IniFile, so the answer comes from the file and not from anything
    // `settings` holds in memory. A missing key gives "".
    std::string onDisk(std::string_view key) {
        return IniFile((folder.path() / "settings.ini").string()).ReadString("Interface", key, "");
    }

    TempFolder folder;
    std::optional<IniFile> settings;
    std::optional<Settings> typed;
    RecordingSoundPlayer player;
    // Declared last and so destroyed first, while the settings and player it was built on still
    // exist.
    std::optional<SoundCues> made;
};

TEST_F(SoundCuesTest, OnlyExactlyYesPlaysAndFillsNothingOtherwise) {
    for (const char* lines : {"Play Sounds=No\r\n", "Play Sounds=yes\r\n", "Play Sounds=YES\r\n",
                              "", "Play Sounds=\r\n"}) {
        cuesOver(lines, "/opt/drill").PlaySoundCue(SoundCue::Operation);
        EXPECT_TRUE(player.played.empty()) << lines;
        EXPECT_EQ(onDisk("Sound1"), "") << lines;
    }
}

TEST_F(SoundCuesTest, FirstCueFillsOnlyItsOwnKeyWithTheDefaultPath) {
    struct Row {
        PathCase policy;
        std::string stored;
    };
    for (const auto& row : {Row{PathCase::Sensitive, test::nativePath("/Apps/Drill/wind.wav")},
                            Row{PathCase::Insensitive, test::nativePath("/apps/drill/wind.wav")}}) {
        // The fixture lasts for both rows, so the first row's sound would otherwise still be
        // listed.
        player.played.clear();
        cuesOver("Play Sounds=Yes\r\n", test::nativePath("/Apps/Drill"), row.policy)
            .PlaySoundCue(SoundCue::Operation);
        EXPECT_EQ(onDisk("Sound1"), row.stored);
        EXPECT_EQ(player.played, std::vector<std::string>{row.stored});
        for (const char* other : {"Sound4", "Sound5", "Sound6"}) {
            // The default "<absent>" shows that the key is missing, which a default of "" could
            // not tell from a key stored empty.
            EXPECT_EQ(settings->ReadString("Interface", other, "<absent>"), "<absent>");
        }
    }
}

TEST_F(SoundCuesTest, AStoredPathIsPlayedUnchangedEvenWhenTheFileIsMissing) {
    cuesOver("Play Sounds=Yes\r\nSound5=/no/such/Chime.wav\r\n", "/opt/drill")
        .PlaySoundCue(SoundCue::RightAnswer);
    EXPECT_EQ(player.played, std::vector<std::string>{"/no/such/Chime.wav"});
    EXPECT_EQ(onDisk("Sound5"), "/no/such/Chime.wav");
}

TEST_F(SoundCuesTest, AKeyHoldingOnlyBlanksIsFilledWithTheDefault) {
    cuesOver("Play Sounds=Yes\r\nSound6=   \r\n", test::nativePath("/opt/drill"))
        .PlaySoundCue(SoundCue::NewQuestion);
    EXPECT_EQ(onDisk("Sound6"), test::nativePath("/opt/drill/next.wav"));
}

TEST_F(SoundCuesTest, TheSwitchTakesEffectAtTheNextCue) {
    SoundCues& cues = cuesOver("Play Sounds=Yes\r\n", "/opt/drill");
    cues.PlaySoundCue(SoundCue::WrongAnswer);
    // Written through the same IniFile the cues were built on; the count stays at 1 because the
    // switch is looked up again for the second cue.
    settings->WriteString("Interface", "Play Sounds", "No");
    cues.PlaySoundCue(SoundCue::WrongAnswer);
    EXPECT_EQ(player.played.size(), 1u);
}

TEST_F(SoundCuesTest, AFailedWriteOfTheDefaultPathPlaysNothing) {
    SoundCues& cues = cuesOver("Play Sounds=Yes\r\n", "/opt/drill");
    // The default path has to be stored first, so the refused write throws before the player is
    // reached.
    std::filesystem::permissions(folder.path() / "settings.ini",
                                 std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    EXPECT_THROW(cues.PlaySoundCue(SoundCue::Operation), std::runtime_error);
    EXPECT_TRUE(player.played.empty());
}

} // namespace
} // namespace tabulon
