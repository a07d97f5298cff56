#include "update/scramble.h"

#include <gtest/gtest.h>

namespace tabulon {
namespace {

TEST(Scramble, UnscramblingGivesTheTextBack) {
    const char* texts[] = {
        "",
        "https://www.brellax.example/download/tabulon-setup.exe",
        "Ünïcødé ✓ 日本語 😀",
        "a",
        "\x01\x7F line\r\nbreak",
    };
    for (const std::string text : texts) {
        const std::string scrambled = ScrambleText(text);
        EXPECT_EQ(scrambled.size(), 2 * text.size()) << text;
        EXPECT_EQ(scrambled.find_first_not_of("0123456789ABCDEF"), std::string::npos) << text;
        EXPECT_EQ(UnscrambleText(scrambled), text) << text;
    }
}

// Worked out by hand from the rule (seed 5A3C, M 6D2B, A 3F91): the key's high byte is mixed
// into each byte, and the key then moves on from the scrambled byte. "h" is 68 xor 5A = 32, and
// the key becomes (5A3C + 32) x 6D2B + 3F91 = 460B modulo 10000 (hexadecimal); "t" is 74 xor 46
// = 32, and so on. A change of any constant or step would make every "CurrentURL" that an
// earlier version stored read back as something else.
TEST(Scramble, GivesTheKnownBytesThatEarlierVersionsStored) {
    const struct {
        const char* plain;
        const char* scrambled;
    } vectors[] = {
        {"http", "32327011"},
        {"\xC3\xA9", "999B"}, // "é" as UTF-8
        {"https://www.brellax.example/download/",
         "32327011268DED0E7A170F72EEC6407AAEA1DF722BC0C6BC2C77DDECFBD6B71B0A83E2E36C"},
    };
    for (const auto& v : vectors) {
        EXPECT_EQ(ScrambleText(v.plain), v.scrambled) << v.plain;
        EXPECT_EQ(UnscrambleText(v.scrambled), v.plain) << v.scrambled;
    }
}

TEST(Scramble, HidesTheTextAndRepeatedBytesDontRepeat) {
    const std::string scrambled = ScrambleText("aaaaaaaa");
    EXPECT_EQ(scrambled.find("61"), std::string::npos);
    EXPECT_NE(scrambled.substr(0, 2), scrambled.substr(2, 2));
}

TEST(Unscramble, ReadsAnyCaseIgnoresALastSingleCharacterAndRefusesNonHexPairs) {
    const std::string url = "https://x.example/";
    const std::string scrambled = ScrambleText(url);
    std::string lower = scrambled;
    for (char& c : lower) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    const struct {
        const char* what;
        std::string text;
        std::string plain;
    } cases[] = {
        {"lower-case digits", lower, url},
        {"a last single character", scrambled + "7", url},
        {"a non-hexadecimal pair", scrambled.substr(0, 4) + "G1" + scrambled.substr(6), ""},
        {"a blank in a pair", " " + scrambled.substr(1), ""},
        {"only one character", "A", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UnscrambleText(c.text), c.plain) << c.what;
    }
}

TEST(Unscramble, BytesThatAreNotUtf8BecomeReplacementCharacters) {
    // "A", a lone continuation byte, "B" scrambled with the same key chain.
    const std::string bytes = "A\x80"
                              "B";
    EXPECT_EQ(UnscrambleText(ScrambleText(bytes)), "A\xEF\xBF\xBD"
                                                   "B");
}

} // namespace
} // namespace tabulon
