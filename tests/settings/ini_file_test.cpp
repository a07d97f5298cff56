/*
 * Checks the text format and file handling of IniFile by comparing bytes on disk, serialize()
 * output and looked-up strings. Most cases put exact bytes into settings.ini in a fresh
 * TempFolder, build an IniFile on that path, then query it through expectLookups or compare
 * serialize(). WriteString changes the object in memory, and UpdateFile has to follow before the
 * folder holds the new text. Failures are expected as exceptions: invalid_argument for a refused
 * value, runtime_error for a file or bytes that can't be read and for a file that can't be
 * replaced.
 */
#include "settings/ini_file.h"
#include "tests/support/temp_folder.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>

namespace tabulon {
namespace {

using test::TempFolder;
using ::testing::HasSubstr;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

// U+FEFF in UTF-8. serialize() starts with these three bytes even when there are no settings at
// all.
const std::string kBom = "\xEF\xBB\xBF";

std::string settingsPath(const TempFolder& folder) {
    return (folder.path() / "settings.ini").string();
}

// A second call with the same folder replaces the first file. The returned object stays bound to
// the path, so a later UpdateFile goes back to this same file.
IniFile loadBytes(const TempFolder& folder, const std::string& bytes) {
    folder.write("settings.ini", bytes);
    return IniFile(settingsPath(folder));
}

// The order of a directory_iterator is unspecified, so comparing the result with a list is only
// reliable while at most one name is expected.
std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

// The views point into the caller's text, which must live until expectLookups returns; literals
// and the caller's local strings do.
struct Lookup {
    std::string_view section;
    std::string_view key;
    std::optional<std::string_view> expected; // nothing: the default comes back
};

void expectLookups(const IniFile& ini, std::initializer_list<Lookup> lookups) {
    for (const auto& lookup : lookups) {
        SCOPED_TRACE(std::string(lookup.section) + "/" + std::string(lookup.key));
        // The default is a text no test stores, so a key with an empty value, which gives "", can
        // be told from a key that is absent or has no value.
        EXPECT_EQ(ini.ReadString(lookup.section, lookup.key, "<default>"),
                  lookup.expected.value_or("<default>"));
    }
}

TEST(IniFile, WritesByteOrderMarkSectionsInOrderAndCrLfLines) {
    TempFolder folder;
    IniFile ini(settingsPath(folder));
    ini.WriteString("Interface", "Play Sounds", "Yes");
    ini.WriteString("Stats", "Correct", "1");
    // Going back to a section after starting another adds to the existing one: Sound1 lands under
    // Interface, before Stats.
    ini.WriteString("Interface", "Sound1", "/a.wav");
    // Sections and keys match without regard to case. The value is replaced in place, and the
    // spelling and position of the first write stay.
    ini.WriteString("interface", "PLAY SOUNDS", "No");
    ini.UpdateFile();

    EXPECT_EQ(folder.read("settings.ini"), kBom +
                                               "[Interface]\r\nPlay Sounds=No\r\nSound1=/a.wav\r\n"
                                               "\r\n[Stats]\r\nCorrect=1\r\n\r\n");
}

TEST(IniFile, ReadsBackWhatItWrote) {
    TempFolder folder;
    IniFile written(settingsPath(folder));
    // The value holds characters of two (é), three (€) and four (𝄞) UTF-8 bytes, plus a space
    // inside the name.
    written.WriteString("Interface", "Sound1", "/home/learner/Café €/𝄞 wind.wav");
    written.WriteString("Interface", "Text Foreground Color", "clBlack");
    written.WriteString("Stats", "Correct", "42");
    written.WriteString("Stats", "Empty", "");
    written.UpdateFile();

    const IniFile read(settingsPath(folder));
    expectLookups(read, {{"Interface", "Sound1", "/home/learner/Café €/𝄞 wind.wav"},
                         {"Interface", "Text Foreground Color", "clBlack"},
                         {"Stats", "Correct", "42"},
                         {"Stats", "Empty", ""}});
    EXPECT_EQ(read.serialize(), written.serialize());
}

TEST(IniFile, ReadsFromBytesInMemoryAsFromTheFile) {
    const std::string bytes = kBom + "[Interface]\r\nPlay Sounds=No\r\n\r\n[Stats]\r\nbare\r\n\r\n";
    // The content comes from the second argument, so no file of the given name has to exist.
    const IniFile fromBytes("unused.ini", bytes);
    // A line without "=" counts as a key with no value: the lookup falls back to the default, yet
    // serialize() still writes the line.
    expectLookups(fromBytes, {{"interface", "play sounds", "No"}, {"Stats", "bare", std::nullopt}});
    EXPECT_EQ(fromBytes.serialize(), bytes);
    // C0 AF is an overlong form of "/". Bytes from memory go through the same UTF-8 check as a
    // file.
    EXPECT_THROW(IniFile("unused.ini", "[A]\r\nk=\xC0\xAF\r\n"), std::runtime_error);
}

TEST(IniFile, MissingFileGivesEmptySettings) {
    TempFolder folder;
    const IniFile ini(settingsPath(folder));
    expectLookups(ini, {{"Interface", "Play Sounds", std::nullopt}});
    EXPECT_EQ(ini.serialize(), kBom);
}

TEST(IniFile, ReadsTrimmedLinesAndSkipsCommentsAndLinesBeforeTheFirstSection) {
    TempFolder folder;
    const IniFile ini = loadBytes(folder, test::readTestData("settings/layout/settings.ini"));
    // Only the first "=" splits a line, so Sound1 keeps the second one in its value. Empty has a
    // value of no characters and doesn't fall back to the default.
    expectLookups(ini, {{"Interface", "Play Sounds", "No"},
                        {"INTERFACE", "play sounds", "No"},
                        {"Interface", "Sound1", "/sounds/a=b.wav"},
                        {"Interface", "Sound4", std::nullopt},
                        {"Interface", "BareKey", std::nullopt},
                        {"Interface", "Empty", ""},
                        {"Interface", "orphan", std::nullopt},
                        {"Stats", "Correct", "41"}});
    // A key stored without "=" goes back as the bare key.
    EXPECT_EQ(ini.serialize(), kBom + "[Interface]\r\nPlay Sounds=No\r\nSound1=/sounds/a=b.wav\r\n"
                                      "BareKey\r\nEmpty=\r\n\r\n[Stats]\r\nCorrect=41\r\n\r\n");
}

TEST(IniFile, RepeatedSectionIsIgnoredWithItsKeys) {
    TempFolder folder;
    const IniFile ini =
        loadBytes(folder, test::readTestData("settings/repeated_section/settings.ini"));
    // Keys found only in the repeated section are not merged into the first one, so Sound1 and
    // Wrong give the default, while Extra is still read.
    expectLookups(ini, {{"Interface", "Play Sounds", "No"},
                        {"Interface", "Sound1", std::nullopt},
                        {"Stats", "Correct", "3"},
                        {"Stats", "Wrong", std::nullopt},
                        {"Extra", "Key", "kept"}});
    EXPECT_EQ(ini.serialize(), kBom +
                                   "[Interface]\r\nPlay Sounds=No\r\n\r\n[Stats]\r\nCorrect=3\r\n"
                                   "\r\n[Extra]\r\nKey=kept\r\n\r\n");
}

TEST(IniFile, ReadsEveryLineEndWithOrWithoutByteOrderMark) {
    for (const char* end : {"\r\n", "\n", "\r"}) {
        for (const std::string& bom : {kBom, std::string()}) {
            SCOPED_TRACE(testing::PrintToString(bom + end));
            TempFolder folder;
            // The last line has no line end, so Correct=5 must be taken at the end of the input
            // too. A lone CR counts as a full line end.
            const IniFile ini = loadBytes(folder, bom + "[Interface]" + end + "Play Sounds=No" +
                                                      end + end + "[Stats]" + end + "Correct=5");
            expectLookups(ini, {{"Interface", "Play Sounds", "No"}, {"Stats", "Correct", "5"}});
        }
    }
}

TEST(IniFile, ValueWithLineBreakIsRefused) {
    TempFolder folder;
    IniFile ini(settingsPath(folder));
    // Written out, a line break would split the value into lines of its own: the first one would
    // open a Stats section on the next read, the second would add a key Correct.
    for (const std::string value : {"a\r[Stats]", "a\nCorrect=9", "\r\n"}) {
        EXPECT_THROW(ini.WriteString("Interface", "Sound1", value), std::invalid_argument);
    }
    // The refusal comes before any change, so not even an empty Interface section is left behind.
    EXPECT_EQ(ini.serialize(), kBom);
}

TEST(IniFile, InvalidUtf8IsAnErrorNamingTheFile) {
    // The overlong forms would decode to U+0000, U+002F and U+FFFF, which all have shorter
    // encodings. ED A0 80 would be U+D800, and F4 90 80 80 would be U+110000, one past the last
    // code point. E2 announces three bytes, so E2 82 lacks its last one.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Latin-1 text", test::readTestData("settings/invalid_utf8/settings.ini")},
        {"stray continuation byte", "[A]\r\nk=\x80"},
        {"overlong two bytes", "[A]\r\nk=\xC0\x80"},
        {"overlong three bytes", "[A]\r\nk=\xE0\x80\xAF"},
        {"overlong four bytes", "[A]\r\nk=\xF0\x8F\xBF\xBF"},
        {"surrogate", "[A]\r\nk=\xED\xA0\x80"},
        {"above U+10FFFF", "[A]\r\nk=\xF4\x90\x80\x80"},
        {"lead byte F5", "[A]\r\nk=\xF5\x80\x80\x80"},
        {"cut off at the end", "[A]\r\nk=\xE2\x82"},
        {"cut off by a line end", "[A]\r\nk=\xE2\x82\r\n"},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        TempFolder folder;
        folder.write("settings.ini", bytes);
        EXPECT_THAT([&] { IniFile ini(settingsPath(folder)); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(settingsPath(folder))));
    }
}

TEST(IniFile, WellFormedUtf8AtTheEdgesIsRead) {
    TempFolder folder;
    // The first and last code points around each change of length and around the surrogates:
    // U+0080, U+07FF, U+0800, U+D7FF, U+E000, U+10000 and U+10FFFF.
    const std::string value = "\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xF0\x90\x80\x80"
                              "\xF4\x8F\xBF\xBF";
    const IniFile ini = loadBytes(folder, "[A]\r\nk=" + value);
    EXPECT_EQ(ini.ReadString("A", "k", ""), value);
}

TEST(IniFile, FolderInPlaceOfTheFileIsAnError) {
    TempFolder folder;
    std::filesystem::create_directory(folder.path() / "settings.ini");
    // Unlike a missing file, which reads as empty settings, a path that exists but is no regular
    // file must throw.
    EXPECT_THAT([&] { IniFile ini(settingsPath(folder)); },
                ThrowsMessage<std::runtime_error>(
                    StrEq("The file \"" + settingsPath(folder) + "\" is not a regular file")));
}

TEST(IniFile, ReadOnlyFileIsNotReplaced) {
    TempFolder folder;
    const std::string original = kBom + "[Interface]\r\nPlay Sounds=No\r\n\r\n";
    IniFile ini = loadBytes(folder, original);
    // Only the file loses its write permission. The folder stays writable, and on POSIX that is
    // enough to rename another file over this one, so UpdateFile has to refuse because of the
    // file's own mode.
    std::filesystem::permissions(folder.path() / "settings.ini",
                                 std::filesystem::perms::owner_read |
                                     std::filesystem::perms::group_read |
                                     std::filesystem::perms::others_read);
    ini.WriteString("Interface", "Play Sounds", "Yes");

    EXPECT_THAT([&] { ini.UpdateFile(); },
                ThrowsMessage<std::runtime_error>(StrEq(
                    "Cannot create file \"" + settingsPath(folder) + "\". Permission denied")));
    EXPECT_EQ(folder.read("settings.ini"), original);
    // The refused update must not leave a temporary file beside the original.
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"settings.ini"});
}

TEST(IniFile, ReadsAFileUpToTheLargestSizeAndNoMore) {
    TempFolder folder;
    const std::string head = "[Interface]\r\nSound1=";
    // The head takes 20 bytes, so a value of the limit minus 20 makes a file of exactly the
    // largest size. One more "w" below takes it over.
    const std::string value(kMaxSettingsFileSize - head.size(), 'w');
    EXPECT_EQ(loadBytes(folder, head + value).ReadString("Interface", "Sound1", ""), value);

    EXPECT_THAT([&] { loadBytes(folder, head + value + "w"); },
                ThrowsMessage<std::runtime_error>(
                    StrEq("The file \"" + settingsPath(folder) + "\" is larger than 1 MiB")));
}

TEST(IniFile, ReadsTwentyMebibytesWithManyRepeatedSections) {
    std::string bytes;
    int sections = 0;
    // Text handed over in memory is not held to the file size limit. Each turn adds a section and
    // a repeat of it, over 300,000 names in all, so comparing each header with every earlier one
    // would take quadratic time.
    while (bytes.size() < (20u << 20)) {
        const std::string name = "Section" + std::to_string(sections++);
        bytes += "[" + name + "]\r\nKey=" + name + "\r\n[" + name + "]\r\nKey=shadow\r\n";
    }
    const IniFile ini("settings.ini", bytes);
    // The counter already stands one past the last name used.
    const std::string last = "Section" + std::to_string(sections - 1);
    expectLookups(ini, {{"Section0", "Key", "Section0"}, {last, "Key", last}});
}

} // namespace
} // namespace tabulon
