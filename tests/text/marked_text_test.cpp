/*
 * Checks that marked text keeps its translatable patterns apart from the parts put into them, both
 * when built directly and when carried by an exception. The translator loud() makes the difference
 * visible: upper case went through it, and the rest did not.
 */
#include "text/marked_text.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <stdexcept>

namespace tabulon {
namespace {

// A stand-in translator that shouts, so that a test sees which parts went through it.
std::string loud(const char* text, std::int32_t) {
    std::string shown(text);
    // The places such as "%1" have no letters, so they survive the change. The unsigned char
    // matters because toupper is undefined for negative values.
    std::transform(shown.begin(), shown.end(), shown.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return shown;
}

TEST(MarkedText, TranslatesItsPatternsAndLeavesTheOutsidePartsAsTheyAre) {
    const MarkedText cause = MarkedText::pattern("it was written by %1", {"newer code"});
    // `cause` is itself marked, so its pattern is translated inside the outer one, while "newer
    // code" and the path stay as given.
    const MarkedText text = MarkedText::pattern("Cannot read \"%1\": %2", {"/tmp/a%2", cause});
    EXPECT_EQ(text.english(), "Cannot read \"/tmp/a%2\": it was written by newer code")
        << "a part's own \"%2\" stays";
    EXPECT_EQ(text.shown(loud), "CANNOT READ \"/tmp/a%2\": IT WAS WRITTEN BY newer code");
    EXPECT_TRUE(MarkedText().empty());
    EXPECT_FALSE(MarkedText::pattern("Disk full").empty());
}

TEST(MarkedError, IsCaughtAsItsKindWithTheEnglishTextAndKeepsItsReason) {
    try {
        throw MarkedError<std::out_of_range>(MarkedText::pattern("No learner \"%1\"", {"l7"}));
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "No learner \"l7\"");
        EXPECT_EQ(reasonOf(error).shown(loud), "NO LEARNER \"l7\"");
    }
    EXPECT_EQ(reasonOf(std::runtime_error("disk I/O error")).shown(loud), "disk I/O error")
        << "another error's text is shown as it is";
}

} // namespace
} // namespace tabulon
