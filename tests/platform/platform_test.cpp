/*
 * Checks error texts, guarded actions, path helpers and the per-user folders, using POSIX
 * environment calls and slash paths. Errors run through errorReportText directly or through
 * runGuarded into a recording message box, so the tests read the final text. The folder tests
 * change the process's real environment and rely on a scope guard to put each variable back.
 */
#include "platform/error_report.h"
#include "platform/paths.h"
#include "tests/support/fakes.h"

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>

namespace tabulon {
namespace {

TEST(ErrorReport, AddsAFullStopOnlyAfterCharactersThatSortAfterIt) {
    // The rule compares the last character with the full stop, code 46. A question mark (63) and
    // the digit 5 (53) sort after it and gain a stop; a comma (44) and a hyphen (45) sort before
    // it and gain none. An empty message stays empty.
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

TEST(ErrorReport, AGuardedActionShowsAMarkedErrorInTheLanguageOfTheBoxes) {
    test::RecordingMessages messages;
    // Matches the pattern with %1 still in it, so the expected result shows that the text is
    // translated before the file name is filled in.
    messages.language = [](const char* text, std::int32_t) {
        return std::string(text) == "Cannot move \"%1\"" ? "\"%1\" bleibt" : text;
    };
    runGuarded(messages,
               [] { throw MarkedError(MarkedText::pattern("Cannot move \"%1\"", {"a.ini"})); });
    EXPECT_EQ(messages.errors, std::vector<std::string>{"\"a.ini\" bleibt."});
}

TEST(PathCase, FoldsOnlyWhereFileNamesIgnoreCase) {
    EXPECT_EQ(foldPathCase("/Opt/Drill/Wind.WAV", PathCase::Insensitive), "/opt/drill/wind.wav");
    EXPECT_EQ(foldPathCase("/Opt/Drill/Wind.WAV", PathCase::Sensitive), "/Opt/Drill/Wind.WAV");
    // Of the letters here only the ASCII ones fold: the Ä keeps its case while the B after it
    // becomes b.
    EXPECT_EQ(foldPathCase("/Ä/B.wav", PathCase::Insensitive), "/Ä/b.wav");
}

TEST(PathParts, FolderAndFileName) {
    struct Row {
        const char* path;
        const char* folder;
        const char* file;
    };
    // A file directly under the root keeps the slash as its folder, a bare name has an empty
    // folder, and a path ending in a slash has an empty file name.
    for (const auto& row : {Row{"/sounds/a.wav", "/sounds", "a.wav"}, Row{"/a.wav", "/", "a.wav"},
                            Row{"a.wav", "", "a.wav"}, Row{"/x/y/", "/x/y", ""}}) {
        EXPECT_EQ(folderOfPath(row.path), row.folder) << row.path;
        EXPECT_EQ(fileNameOfPath(row.path), row.file) << row.path;
    }
}

TEST(Paths, TheProgramFolderHoldsTheRunningExecutable) {
    const std::string folder = programFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_NE(folder.back(), '/');
}

// Sets or clears an environment variable for one scope and puts back what was there.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name)) {
            // Copied because the text getenv points to may change once setenv runs.
            m_old = old;
        }
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedVariable() { m_old ? ::setenv(m_name, m_old->c_str(), 1) : ::unsetenv(m_name); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the guard.
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST(Paths, ThePerUserFoldersFollowTheBaseDirectoryVariablesElseTheHomeFolder) {
    struct Case {
        const char* what;
        const char* variable;
        std::function<std::string()> folder;
        const char* underHome;
    };
    const Case cases[] = {
        {"configuration", "XDG_CONFIG_HOME", roamingAppDataFolder, "/home/ada/.config"},
        {"data", "XDG_DATA_HOME", userDataFolder, "/home/ada/.local/share"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The closing slash must not be doubled in the folders built from it.
        ScopedVariable home("HOME", "/home/ada/");
        {
            ScopedVariable set(c.variable, "/srv/ada");
            EXPECT_EQ(c.folder(), "/srv/ada");
        }
        // Unset, empty and relative values all count as no base directory, so the folder falls
        // back to the one under HOME.
        for (const char* ignored : {static_cast<const char*>(nullptr), "", "relative/folder"}) {
            ScopedVariable unusable(c.variable, ignored);
            EXPECT_EQ(c.folder(), c.underHome);
        }
        ScopedVariable unset(c.variable, nullptr);
        ScopedVariable noHome("HOME", nullptr);
        EXPECT_THROW(c.folder(), std::runtime_error);
    }
}

} // namespace
} // namespace tabulon
