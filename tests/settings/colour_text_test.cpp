/*
 * Checks how colours are read from text, written back as text, and looked up in a settings file.
 * The first two tests call the conversions directly, and the second also reads back what it wrote.
 * The last goes through an actual file and `Settings`, where text that can't be read gives way to
 * a default that depends on the key.
 */
#include "settings/colour_text.h"
#include "settings/ini_file.h"
#include "settings/settings.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace tabulon {
namespace {

// A colour value holds red in its lowest byte, then green, then blue. HTML order is the reverse,
// so "#123456" becomes 0x00563412.
struct ColourReading {
    const char* name;
    std::string_view text;
    std::optional<ColourValue> expected; // nothing: unreadable
};

TEST(ColourText, ReadsNamesNumbersAndHtmlForms) {
    // Some rows guard narrow edges. "#aBc" doubles to AA, BB, CC and so gives 0x00CCBBAA. "#+12"
    // has the length of the short HTML form, so only a check of each character refuses it. "-1"
    // wraps to all 32 bits set, but 4294967296, which is 2^32, is refused and not wrapped to 0.
    const ColourReading cases[] = {
        {"name in any letter case", "clLIME", kColourLime},
        {"name in lower case", "cllime", kColourLime},
        {"last table row", "clNull", kColourBlack},
        {"system colour by name", "clBtnFace", 0xFF00000F},
        {"no colour by name", "clNone", 0x1FFFFFFF},
        {"hexadecimal after $", "$0000FF00", kColourLime},
        {"hexadecimal after 0x", "0x0000ff00", kColourLime},
        {"hexadecimal after x", "x0000FF00", kColourLime},
        {"decimal", "65280", kColourLime},
        {"decimal with blanks and a sign", "  +65280", kColourLime},
        {"all 32 bits", "$FF00000F", 0xFF00000F},
        {"negative number", "-1", 0xFFFFFFFF},
        {"six html digits", "#00FF00", kColourLime},
        {"html digits are red green blue", "#123456", 0x00563412},
        {"three html digits double up", "#0F0", kColourLime},
        {"three html digits in order", "#aBc", 0x00CCBBAA},
        {"colour word without prefix", "lime", std::nullopt},
        {"empty text", "", std::nullopt},
        {"five html digits", "#12345", std::nullopt},
        {"seven html digits", "#1234567", std::nullopt},
        {"html digit out of range", "#00GG00", std::nullopt},
        {"html sign", "#+12", std::nullopt},
        {"bare hash", "#", std::nullopt},
        {"bare dollar", "$", std::nullopt},
        {"trailing text", "65280px", std::nullopt},
        {"decimal beyond 32 bits", "4294967296", std::nullopt},
        {"hexadecimal beyond 32 bits", "$100000000", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(colourFromText(c.text), c.expected);
    }
}

TEST(ColourText, WritesTheFirstTableNameElseEightHexDigits) {
    // Black has two names, clBlack and clNull, and the earlier one in the table is written. The
    // top byte counts in the comparison: 0xFF0000FF is not taken for clRed and comes out as
    // digits.
    const std::pair<ColourValue, std::string_view> cases[] = {
        {0x00FFFF00, "clAqua"},    {0x00000000, "clBlack"},   {0x00808080, "clGray"},
        {0x00C0C0C0, "clSilver"},  {0x00F0CAA6, "clSkyBlue"}, {0x00A9A9A9, "clDarkgray"},
        {0x00FF00FF, "clFuchsia"}, {0xFF00000F, "clBtnFace"}, {0x20000000, "clDefault"},
        {0x1FFFFFFF, "clNone"},    {kColourWhite, "clWhite"}, {kColourLime, "clLime"},
        {kColourRed, "clRed"},     {0x00123456, "$00123456"}, {0x00ABCDEF, "$00ABCDEF"},
        {0xFF0000FF, "$FF0000FF"},
    };
    for (const auto& [colour, text] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(colourToText(colour), text);
        // Reading back must give the same value. The reverse doesn't hold for text: "clNull" reads
        // as 0, which is written as "clBlack".
        EXPECT_EQ(colourFromText(colourToText(colour)), colour);
    }
}

// `keyName` repeats the key's spelling in the file, so a change of that spelling in `Settings`
// makes a row with a stored, readable colour fail.
struct KeyReading {
    const char* name;
    ColourKey key;
    std::string_view keyName;
    std::optional<std::string_view> stored; // nothing: the key is absent
    ColourValue expected;
};

TEST(ColourText, UnreadableOrAbsentColourTakesTheKeysOwnDefault) {
    // The bare word "lime" is unreadable, yet gives lime for the right-answer word because that is
    // this key's default. The next row shows the difference: the same word for the question text
    // gives black.
    const KeyReading cases[] = {
        {"lime by name", ColourKey::CorrectForeground, "Correct Foreground Color", "clLIME",
         kColourLime},
        {"bare word for the right-answer word", ColourKey::CorrectForeground,
         "Correct Foreground Color", "lime", kColourLime},
        {"bare word for the question text", ColourKey::TextForeground, "Text Foreground Color",
         "lime", kColourBlack},
        {"lime for the question text", ColourKey::TextForeground, "Text Foreground Color", "#0F0",
         kColourLime},
        {"empty shadow", ColourKey::TextBackground, "Text Background Color", "", kColourWhite},
        {"absent wrong-answer word", ColourKey::WrongForeground, "Wrong Foreground Color",
         std::nullopt, kColourRed},
        {"five html digits", ColourKey::WrongBackground, "Wrong Background Color", "#12345",
         kColourBlack},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each row, so that no key from an earlier row is left when a row needs
        // it absent.
        test::TempFolder folder;
        IniFile settings((folder.path() / "settings.ini").string());
        // An empty string is still written, as a key without a value; only a row without `stored`
        // leaves the key out.
        if (c.stored) {
            settings.WriteString("Interface", c.keyName, *c.stored);
        }
        EXPECT_EQ(Settings(settings, folder.path().string()).colour(c.key), c.expected);
    }
}

} // namespace
} // namespace tabulon
