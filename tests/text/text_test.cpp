/*
 * Pins down small text helpers by their exact results: clipping by bytes, ASCII case, the
 * description of a Linux system and the filling of numbered places. The tests are independent and
 * share no state.
 */
#include "text/display_text.h"
#include "text/os_description.h"
#include "text/text_case.h"
#include "text/translatable.h"

#include <gtest/gtest.h>
#include <string>

namespace tabulon {
namespace {

TEST(DisplayText, LongTextIsCutBeforeAWholeCharacterAndMarked) {
    const struct {
        const char* name;
        std::string text;
        std::size_t maxBytes;
        std::string shown;
    } cases[] = {
        {"short enough", "abc", 3, "abc"},
        {"cut", "abcdef", 4, "abcd\u2026"},
        {"inside a two-byte letter", "ab\u00E9", 3, "ab\u2026"},
        {"inside a four-byte character", "a\U0001D11E", 3, "a\u2026"},
        {"nothing fits", "\u00E9", 1, "\u2026"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(clippedForDisplay(c.text, c.maxBytes), c.shown) << c.name;
    }
}

// Letters outside ASCII keep their case and so differ from their other-case forms. A mere prefix
// is no match either.
TEST(TextCase, LowersOnlyAToZ) {
    EXPECT_EQ(lowerAsciiCase("ABC xyz ÄÖÜ İ 123"), "abc xyz ÄÖÜ İ 123");
    EXPECT_TRUE(equalsIgnoringAsciiCase("Play Sounds", "pLAY sOUNDS"));
    EXPECT_FALSE(equalsIgnoringAsciiCase("Ä", "ä"));
    EXPECT_FALSE(equalsIgnoringAsciiCase("Sound", "Sounds"));
}

// The third number of the release becomes the build, so "6.8.5-301.fc40.aarch64" gives 6.8 and 5.
// A missing number counts as 0, as in "5.10", and without a PRETTY_NAME the name is "Linux" even
// when NAME is there.
TEST(OsDescription, NamesTheSystemTheKernelVersionAndTheWordSize) {
    const struct {
        const char* osRelease;
        const char* release;
        const char* machine;
        const char* description;
    } cases[] = {
        {"NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nID=debian\n",
         "6.1.0-18-amd64", "x86_64",
         "Debian GNU/Linux 12 (bookworm) (Version 6.1, Build 0, 64-bit Edition)"},
        {"PRETTY_NAME='Fedora Linux 40'\n", "6.8.5-301.fc40.aarch64", "aarch64",
         "Fedora Linux 40 (Version 6.8, Build 5, 64-bit Edition)"},
        {"PRETTY_NAME=\"A \\\"quoted\\\" name\"", "5.10", "i686",
         "A \"quoted\" name (Version 5.10, Build 0, 32-bit Edition)"},
        {"PRETTY_NAME=Plain\n", "4.19.0", "armv7l",
         "Plain (Version 4.19, Build 0, 32-bit Edition)"},
        {"NAME=Nameless\n", "weird", "s390x", "Linux (Version 0.0, Build 0, 64-bit Edition)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatOsDescription(prettyNameFromOsRelease(c.osRelease), c.release, c.machine),
                  c.description)
            << c.osRelease;
    }
}

TEST(FillIn, EachPlaceTakesItsArgumentOnce) {
    EXPECT_EQ(fillIn("Click to download %1 %2", {"Tabulon", "3.4"}),
              "Click to download Tabulon 3.4");
    EXPECT_EQ(fillIn("%2 i\u00E7in %1", {"a", "b"}), "b i\u00E7in a") << "in another order";
    // Filled text is not searched again; otherwise the "%2" that came in with the argument would
    // be taken for a place.
    EXPECT_EQ(fillIn("Play %1", {"%2.wav"}), "Play %2.wav") << "an argument's own place stays";
    EXPECT_EQ(fillIn("%1 % %3 %", {"73"}), "73 % %3 %") << "no argument for it";
    EXPECT_EQ(fillIn("ends in %", {}), "ends in %");
}

} // namespace
} // namespace tabulon
