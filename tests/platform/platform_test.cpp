/*
 * Checks small platform helpers through tables of input and expected output: the wording of error
 * reports, the guard that turns an exception into a shown message, the folding of path case and
 * the splitting of paths.
 */
#include "platform/error_report.h"
#include "platform/paths.h"
#include "tests/support/fakes.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace tabulon {
namespace {

// The last character is compared with the full stop by its code: "?" and ":" come after it and get
// one, while "," and "-" come before it and don't. Empty text stays empty.
TEST(ErrorReport, AddsAFullStopOnlyAfterCharactersThatSortAfterIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"Access denied", "Access denied."},
        {"Done.", "Done."},
        {"Really?", "Really?."},
        {"Count: 5", "Count: 5."},
        {"Trailing comma,", "Trailing comma,"},
        {"Dash -", "Dash -"},
        {"", ""},
    };
    for (const auto& [message, shown] : cases) {
        EXPECT_EQ(errorReportText(message), shown) << message;
    }
}

TEST(ErrorReport, AGuardedActionShowsItsErrorAndReportsThatItStopped) {
    test::RecordingMessages messages;
    EXPECT_TRUE(runGuarded(messages, [] {}));
    EXPECT_FALSE(runGuarded(messages, [] { throw std::runtime_error("Disk full"); }));
    EXPECT_EQ(messages.errors, std::vector<std::string>{"Disk full."});
}

TEST(PathCase, FoldsOnlyWhereFileNamesIgnoreCase) {
    EXPECT_EQ(foldPathCase("/Opt/Drill/Wind.WAV", PathCase::Insensitive), "/opt/drill/wind.wav");
    EXPECT_EQ(foldPathCase("/Opt/Drill/Wind.WAV", PathCase::Sensitive), "/Opt/Drill/Wind.WAV");
    // Folding covers ASCII letters: B becomes b, but Ä keeps its bytes.
    EXPECT_EQ(foldPathCase("/Ä/B.wav", PathCase::Insensitive), "/Ä/b.wav");
}

TEST(PathParts, FolderAndFileName) {
    // The root keeps its slash as a folder, and a path that ends in a slash has an empty file
    // name.
    struct Row {
        const char* path;
        const char* folder;
        const char* file;
    };
    for (const auto& row : {Row{"/sounds/a.wav", "/sounds", "a.wav"}, Row{"/a.wav", "/", "a.wav"},
                            Row{"a.wav", "", "a.wav"}, Row{"/x/y/", "/x/y", ""}}) {
        EXPECT_EQ(folderOfPath(row.path), row.folder) << row.path;
        EXPECT_EQ(fileNameOfPath(row.path), row.file) << row.path;
    }
}

TEST(Paths, TheProgramFolderHoldsTheRunningExecutable) {
    const std::string folder = programFolder();
    ASSERT_FALSE(folder.empty());
    // Callers have to add the separator themselves.
    EXPECT_NE(folder.back(), '/');
}

} // namespace
} // namespace tabulon
