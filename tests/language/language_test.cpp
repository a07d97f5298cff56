/*
 * Checks which language the program picks from the environment and a learner's own choice, and
 * which signs for the operations go with it. systemLanguage asks for variables through a lookup
 * function, so the tests give it a map and never touch the environment of the process.
 * chosenLanguage takes the learner's choice when the program speaks it and otherwise falls back on
 * the same lookup. signStyleOf then turns a language into a style, and signOf an operation and a
 * style into the text of the sign.
 */
#include "language/language.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace tabulon {
namespace {

using Environment = std::map<std::string, std::string>;

// Holds the map by reference and returns pointers into its strings, so the map must outlive every
// use of the lookup. Null means unset; a variable set to "" gives an empty string.
EnvironmentLookup lookupIn(const Environment& environment) {
    return [&environment](const char* name) -> const char* {
        const auto found = environment.find(name);
        return found == environment.end() ? nullptr : found->second.c_str();
    };
}

TEST(SystemLanguage, FollowsGettextsOrderOfTheVariables) {
    struct Row {
        const char* what;
        Environment environment;
        const char* language;
    };
    // In "sv:es_ES:fr" the first entry isn't spoken, and es_ES counts as es, which ends the search
    // before fr. With "sv:fi" the answer is English although LANG says German: a LANGUAGE list
    // takes the locale's place and doesn't add to it.
    const Row rows[] = {
        {"no locale at all", {}, "en"},
        {"LANG alone", {{"LANG", "de_DE.UTF-8"}}, "de"},
        {"LC_MESSAGES over LANG", {{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, "fr"},
        {"LC_ALL over both",
         {{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}, {"LC_ALL", "pl_PL.UTF-8"}},
         "pl"},
        {"an empty LC_ALL counts as unset", {{"LC_ALL", ""}, {"LANG", "tr_TR.UTF-8"}}, "tr"},
        {"LANGUAGE over the locale", {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "nl"}}, "nl"},
        {"the first of LANGUAGE's list that is spoken",
         {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "sv:es_ES:fr"}},
         "es"},
        {"English in LANGUAGE's list stops it",
         {{"LANG", "de_DE"}, {"LANGUAGE", "en_GB:de"}},
         "en"},
        {"nothing of LANGUAGE's list spoken: untranslated",
         {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "sv:fi"}},
         "en"},
        {"LANGUAGE under C counts for nothing", {{"LANG", "C"}, {"LANGUAGE", "de"}}, "en"},
        {"LANGUAGE without any locale counts for nothing", {{"LANGUAGE", "de"}}, "en"},
        {"POSIX", {{"LC_ALL", "POSIX"}, {"LANG", "de_DE.UTF-8"}}, "en"},
        {"C.UTF-8", {{"LANG", "C.UTF-8"}}, "en"},
        {"a language the program doesn't speak", {{"LANG", "sv_SE.UTF-8"}}, "en"},
        {"English", {{"LANG", "en_US.UTF-8"}}, "en"},
        {"a modifier", {{"LANG", "nl_BE@euro"}}, "nl"},
        {"a language without a country", {{"LC_ALL", "es"}}, "es"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(systemLanguage(lookupIn(row.environment)), row.language) << row.what;
    }
}

TEST(ChosenLanguage, ALearnersChoiceOfASpokenLanguageWins) {
    const Environment german{{"LANG", "de_DE.UTF-8"}};
    EXPECT_EQ(chosenLanguage("", lookupIn(german)), "de") << "no choice yet";
    EXPECT_EQ(chosenLanguage("pl", lookupIn(german)), "pl");
    EXPECT_EQ(chosenLanguage("en", lookupIn(german)), "en") << "English chosen over the system";
    EXPECT_EQ(chosenLanguage("xx", lookupIn(german)), "de") << "an unknown choice in the file";
    // The temporary empty map lives until the end of the full expression, long enough for the
    // lookup that refers to it.
    EXPECT_EQ(chosenLanguage("tr", lookupIn({})), "tr") << "under C";
}

TEST(SignStyle, SchoolsSignsByLanguage) {
    EXPECT_EQ(signStyleOf("en"), SignStyle::Standard);
    EXPECT_EQ(signStyleOf("de"), SignStyle::DotColon);
    EXPECT_EQ(signStyleOf("pl"), SignStyle::DotColon);
    EXPECT_EQ(signStyleOf("fr"), SignStyle::CrossColon);
    EXPECT_EQ(signStyleOf("tr"), SignStyle::Standard);
    // A code the program doesn't know gets the standard signs and no error.
    EXPECT_EQ(signStyleOf("xx"), SignStyle::Standard);

    // STREQ compares the characters; EXPECT_EQ would compare the two pointers.
    EXPECT_STREQ(signOf(Operation::Multiplication, SignStyle::Standard), "x");
    EXPECT_STREQ(signOf(Operation::Division, SignStyle::Standard), "\u00F7");
    EXPECT_STREQ(signOf(Operation::Multiplication, SignStyle::DotColon), "\u00B7");
    EXPECT_STREQ(signOf(Operation::Multiplication, SignStyle::CrossColon), "\u00D7");
    EXPECT_STREQ(signOf(Operation::Division, SignStyle::CrossColon), ":");
    EXPECT_STREQ(signOf(Operation::Addition, SignStyle::DotColon), "+");
    EXPECT_STREQ(signOf(Operation::Subtraction, SignStyle::CrossColon), "-");
}

} // namespace
} // namespace tabulon
