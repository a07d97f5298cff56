/*
 * Checks OptionsModel against a real settings.ini in a temporary folder, with a recording sound
 * player and scripted pickers in place of the platform's. open() writes the file, then builds
 * IniFile, Settings and OptionsModel on top of each other and loads the values. A test then
 * changes the model and, where saving matters, calls Accept(). The results are read from the
 * model, from the IniFile held in memory or from the file on disk, and several tests turn on the
 * difference between these three.
 */
#include "options/options_model.h"
#include "settings/ini_file.h"
#include "settings/settings.h"
#include "tests/support/fakes.h"
#include "tests/support/native_path.h"
#include "tests/support/scripted_pickers.h"
#include "tests/support/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace tabulon {
namespace {

using test::RecordingSoundPlayer;
using test::ScriptedPickers;
using test::TempFolder;

// A test has no model until it calls open(), because the settings file must hold that test's lines
// before IniFile reads it.
class OptionsModelTest : public ::testing::Test {
protected:
    // Adds the byte order mark, the section header and a closing blank line, so callers pass bare
    // "Key=value\r\n" lines. A second call overwrites the file and replaces all three objects, so
    // picks that were not accepted are gone. The same pathCase goes to Settings and to the model.
    OptionsModel& open(const std::string& interfaceLines, PathCase pathCase = PathCase::Sensitive) {
        folder.write("settings.ini", "\xEF\xBB\xBF[Interface]\r\n" + interfaceLines + "\r\n");
        settings.emplace(settingsPath());
        typed.emplace(*settings, test::nativePath("/Opt/Drill"), pathCase);
        model.emplace(*typed, player, pickers, pathCase);
        model->load();
        return *model;
    }
    std::string settingsPath() const { return (folder.path() / "settings.ini").string(); }
    std::string fileOnDisk() const { return folder.read("settings.ini"); }

    TempFolder folder;
    // Optional so that open() can build them late and rebuild them. Each is built from the one
    // before, hence the order of the emplace calls.
    std::optional<IniFile> settings;
    std::optional<Settings> typed;
    std::optional<OptionsModel> model;
    // The player and the pickers are not reset by open(): scripted answers and recorded requests
    // carry over from one call to the next within a test.
    RecordingSoundPlayer player;
    ScriptedPickers pickers;
};

// The design colours, in the order in which Accept() appends them when the file has none.
const std::string kDefaultColourLines = "Text Foreground Color=clBlack\r\n"
                                        "Text Background Color=clWhite\r\n"
                                        "Correct Foreground Color=clLime\r\n"
                                        "Correct Background Color=clBlack\r\n"
                                        "Wrong Foreground Color=clRed\r\n"
                                        "Wrong Background Color=clBlack\r\n";

// Accepting without an edit still fills in the missing keys. A sound that was never set is written
// as an empty value, not as a default path, and Play Sounds keeps its place at the top.
TEST_F(OptionsModelTest, OkAtOnceWritesAllElevenKeysInOrder) {
    open("Play Sounds=Yes\r\n").Accept();
    EXPECT_EQ(fileOnDisk(), "\xEF\xBB\xBF[Interface]\r\nPlay Sounds=Yes\r\n"
                            "Sound1=\r\nSound4=\r\nSound5=\r\nSound6=\r\n" +
                                kDefaultColourLines + "\r\n");
}

// A key already in the file is changed where it stands, and missing ones are appended. Text
// Foreground Color therefore stays second, ahead of Sound1, while its value goes from clNavy to
// clBlack.
TEST_F(OptionsModelTest, ResetThenOkWritesTheDefaultPathsAndColours) {
    auto& options = open("Play Sounds=No\r\nText Foreground Color=clNavy\r\n");
    options.Reset();
    EXPECT_TRUE(options.playSounds());
    options.Accept();
    EXPECT_EQ(fileOnDisk(), std::string("\xEF\xBB\xBF[Interface]\r\nPlay Sounds=Yes\r\n"
                                        "Text Foreground Color=clBlack\r\n"
                                        "Sound1=") +
                                test::nativePath("/Opt/Drill/wind.wav") +
                                "\r\nSound4=" + test::nativePath("/Opt/Drill/wrong.wav") +
                                "\r\nSound5=" + test::nativePath("/Opt/Drill/correct.wav") +
                                "\r\nSound6=" + test::nativePath("/Opt/Drill/next.wav") +
                                "\r\nText Background Color=clWhite\r\n"
                                "Correct Foreground Color=clLime\r\n"
                                "Correct Background Color=clBlack\r\n"
                                "Wrong Foreground Color=clRed\r\n"
                                "Wrong Background Color=clBlack\r\n\r\n");
    // The tooltip shows only the file name of the path that Reset() put in.
    EXPECT_EQ(options.previewTooltip(SoundRow::Correct), "Play correct.wav");
}

TEST_F(OptionsModelTest, ResetWithoutOkLeavesTheFileUntouched) {
    auto& options = open("Play Sounds=No\r\n");
    const auto before = fileOnDisk();
    options.Reset();
    EXPECT_EQ(fileOnDisk(), before);
    // The fallback "<absent>" comes back only if the key is missing, which shows that Reset() did
    // not touch the IniFile in memory either.
    EXPECT_EQ(settings->ReadString("Interface", "Sound1", "<absent>"), "<absent>");
}

// Folding lowers ASCII letters only: "/Snd/Ä/Wind.WAV" becomes "/snd/Ä/wind.wav", with the Ä kept.
// Accept() then stores the folded form, not the spelling that was read.
TEST_F(OptionsModelTest, SoundPathsFollowThePlatformPathCase) {
    const std::string stored = "Sound1=/Snd/Ä/Wind.WAV\r\n";
    EXPECT_EQ(open(stored, PathCase::Sensitive).soundPath(SoundRow::Wind), "/Snd/Ä/Wind.WAV");
    auto& folded = open(stored, PathCase::Insensitive);
    EXPECT_EQ(folded.soundPath(SoundRow::Wind), "/snd/Ä/wind.wav");
    folded.Accept();
    EXPECT_EQ(IniFile(settingsPath()).ReadString("Interface", "Sound1", ""), "/snd/Ä/wind.wav");
}

// The comparison is exact and case-sensitive, so "no" and a missing key both leave the sounds on.
TEST_F(OptionsModelTest, OnlyExactlyNoDisablesTheSoundControls) {
    EXPECT_FALSE(open("Play Sounds=No\r\n").SoundControlsEnabled());
    EXPECT_TRUE(open("Play Sounds=no\r\n").SoundControlsEnabled());
    EXPECT_TRUE(open("").SoundControlsEnabled());
}

// A colour with a known name is written by that name, any other as hex in blue, green, red order:
// red 1, green 2, blue 3 gives $00030201.
TEST_F(OptionsModelTest, ColoursAreWrittenByNameOrAsHex) {
    struct Row {
        ColourValue picked;
        const char* written;
    };
    for (const auto& row :
         {Row{colourFromRgb(255, 165, 0), "clOrange"}, Row{colourFromRgb(1, 2, 3), "$00030201"}}) {
        auto& options = open("");
        pickers.nextColour = row.picked;
        options.PickSwatchColour(Swatch::WrongBackground,
                                 options.swatchColour(Swatch::WrongBackground));
        // Picking either colour of a pair turns the preview to that pair, so a background pick
        // reports its foreground partner.
        EXPECT_EQ(options.previewForeground(), Swatch::WrongForeground);
        options.Accept();
        // A new IniFile reads the value back from disk, so the check does not rest on what the
        // first one holds in memory.
        EXPECT_EQ(IniFile(settingsPath()).ReadString("Interface", "Wrong Background Color", ""),
                  row.written);
    }
}

// "dark" cannot be read, so the swatch falls back to black and Accept() replaces the bad text with
// clBlack. "#ABC" can be read: each digit is doubled to AA, BB, CC and stored with blue highest,
// as 0x00CCBBAA.
TEST_F(OptionsModelTest, AnUnreadableColourShowsTheDesignColourAndOkWritesItsName) {
    auto& options = open("Text Foreground Color=dark\r\nCorrect Foreground Color=#ABC\r\n");
    EXPECT_EQ(options.swatchColour(Swatch::TextForeground), kColourBlack);
    EXPECT_EQ(options.swatchColour(Swatch::CorrectForeground), 0x00CCBBAAu);
    options.Accept();
    EXPECT_EQ(IniFile(settingsPath()).ReadString("Interface", "Text Foreground Color", ""),
              "clBlack");
}

// With no answer scripted, both pickers act as cancelled.
TEST_F(OptionsModelTest, CancelledPickersChangeNothing) {
    auto& options = open("Sound5=/snd/a.wav\r\nCorrect Foreground Color=clAqua\r\n");
    options.PickSoundFile(SoundRow::Correct);
    options.PickSwatchColour(Swatch::CorrectForeground,
                             options.swatchColour(Swatch::CorrectForeground));
    EXPECT_EQ(options.soundPath(SoundRow::Correct), "/snd/a.wav");
    EXPECT_EQ(options.swatchColour(Swatch::CorrectForeground), 0x00FFFF00u);
    // The colour picker was still asked, once, and was offered the current colour: clAqua, which
    // is 0x00FFFF00 with blue and green full.
    EXPECT_EQ(pickers.colourRequests, std::vector<ColourValue>{0x00FFFF00u});
}

// The picker gets the stored path and its folder. A file in the root gives the root itself, and a
// bare name gives an empty folder.
TEST_F(OptionsModelTest, TheFilePickerStartsInTheFolderOfTheCurrentPath) {
    struct Row {
        std::string stored;
        std::string folder;
    };
    for (const auto& row :
         {Row{test::nativePath("/sounds/a.wav"), test::nativePath("/sounds")},
          Row{test::nativePath("/a.wav"), test::nativePath("/")}, Row{"a.wav", ""}}) {
        auto& options = open(std::string("Sound6=") + row.stored + "\r\n");
        // Requests from the previous row would still be in the list and break the count of one
        // below.
        pickers.fileRequests.clear();
        pickers.nextFile = test::nativePath("/New/B.wav");
        options.PickSoundFile(SoundRow::Next);
        ASSERT_EQ(pickers.fileRequests.size(), 1u);
        EXPECT_EQ(pickers.fileRequests[0], std::make_pair(row.stored, row.folder));
        EXPECT_EQ(options.soundPath(SoundRow::Next), test::nativePath("/New/B.wav"));
        EXPECT_EQ(options.previewTooltip(SoundRow::Next), "Play B.wav");
    }
}

// Preview takes the path from the model, so an unsaved pick is heard at once, even with Play
// Sounds=No. A row without a path hands the player an empty string.
TEST_F(OptionsModelTest, PreviewPlaysThePathShownWhateverTheSwitch) {
    auto& options = open("Play Sounds=No\r\nSound4=/s/old.wav\r\n");
    pickers.nextFile = "/s/new.wav";
    options.PickSoundFile(SoundRow::Wrong);
    options.preview(SoundRow::Wrong);
    options.preview(SoundRow::Wind);
    EXPECT_EQ(player.played, (std::vector<std::string>{"/s/new.wav", ""}));
    EXPECT_EQ(settings->ReadString("Interface", "Sound1", "<absent>"), "<absent>");
}

// Accept() is all or nothing. Sound6 cannot hold a line break, and it comes after Sound1 in the
// order of writing, so storing values one by one would already have replaced /s/wind.wav with the
// default path from Reset().
TEST_F(OptionsModelTest, AValueTheFileRefusesChangesNothingInMemory) {
    auto& options = open("Play Sounds=Yes\r\nSound1=/s/wind.wav\r\n");
    options.setPlaySounds(false);
    options.Reset();
    pickers.nextFile = "/s/two\nlines.wav";
    options.PickSoundFile(SoundRow::Next);

    EXPECT_THROW(options.Accept(), std::invalid_argument);
    EXPECT_EQ(settings->serialize(), "\xEF\xBB\xBF[Interface]\r\nPlay Sounds=Yes\r\n"
                                     "Sound1=/s/wind.wav\r\n\r\n");
}

// Unlike a refused value, a failed write comes after the values have reached the IniFile. "No"
// stays in memory there and can go out with a later write.
TEST_F(OptionsModelTest, AFailedWriteKeepsTheValuesForTheNextWrite) {
    auto& options = open("Play Sounds=Yes\r\n");
    options.setPlaySounds(false);
    std::filesystem::permissions(folder.path() / "settings.ini",
                                 std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    EXPECT_THROW(options.Accept(), std::runtime_error);
    EXPECT_EQ(settings->ReadString("Interface", "Play Sounds", ""), "No");
}

} // namespace
} // namespace tabulon
