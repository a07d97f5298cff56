// The settings file's ways into the Windows file system, on the system itself.
#include "platform/wide_text_windows.h"
#include "settings/durable_file.h"
#include "settings/file_names.h"
#include "settings/folder_writable.h"
#include "settings/ini_file.h"
#include "tests/support/temp_folder.h"

#include <windows.h>
// The other system headers build on windows.h.
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <stdexcept>
#include <string>

namespace tabulon {
namespace {

class SettingsWindowsTest : public ::testing::Test {
protected:
    // Joins the path as text, so a name's UTF-8 bytes reach the tested functions unchanged.
    std::string at(const std::string& name) const { return folder.withSeparator() + name; }
    bool exists(const std::string& name) const { return pathExists(at(name)); }

    test::TempFolder folder;
};

TEST_F(SettingsWindowsTest, AWritableFolderIsProvedWithATemporaryFileThatIsGoneAtOnce) {
    // The folder has to be accepted both without and with a separator at its end.
    EXPECT_TRUE(IsFolderWritable(folder.path().string()));
    EXPECT_TRUE(IsFolderWritable(folder.withSeparator()));
    EXPECT_FALSE(exists("chk.tmp"));
}

TEST_F(SettingsWindowsTest, AnExistingTestFileOrAMissingFolderIsNotWritable) {
    folder.write("chk.tmp", "left behind");
    EXPECT_FALSE(IsFolderWritable(folder.path().string()));
    // The file that was in the way keeps its contents; the check may neither overwrite nor delete
    // it.
    EXPECT_EQ(folder.read("chk.tmp"), "left behind");
    EXPECT_FALSE(IsFolderWritable(at("missing")));
}

TEST_F(SettingsWindowsTest, AReplacedFileIsWholeAndNoTemporaryStaysBeside) {
    // The name has letters outside ASCII. The file is opened below by its wide name, so a path not
    // taken as UTF-8 would create another file and the read would come back empty.
    const std::string path = at("Gr\u00FC\u00DFe.ini");
    replaceFileDurably(path, "first");
    replaceFileDurably(path, "second, longer");
    std::ifstream written(std::filesystem::path(wideFromUtf8(path)), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), "second, longer");
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        ++entries;
    }
    // A single entry after two writes rules out both a leftover temporary and a second file under
    // a misread name.
    EXPECT_EQ(entries, 1);
}

TEST_F(SettingsWindowsTest, AReadOnlyFileIsRefusedAndKept) {
    const std::string path = at("settings.ini");
    folder.write("settings.ini", "kept");
    ASSERT_TRUE(SetFileAttributesW(wideFromUtf8(path).c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_THROW(replaceFileDurably(path, "lost"), std::runtime_error);
    // DeleteFile refuses a read-only file, so the attribute is cleared before the test ends.
    SetFileAttributesW(wideFromUtf8(path).c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(folder.read("settings.ini"), "kept");
}

TEST_F(SettingsWindowsTest, OnlyTheTemporariesOfEndedWritersAreRemoved) {
    const std::string own = "settings.ini.tmp" + std::to_string(GetCurrentProcessId()) + "-0";
    // Process ids are multiples of four: this one can't run.
    const std::string ended = "settings.ini.tmp4294967293-7";
    folder.write(own, "mine");
    // 4294967293 is 4 × 1073741823 + 1, so no process has it, yet it still fits the 32 bits of a
    // process id.
    folder.write(ended, "stale");
    // What follows the hyphen is no number, so this file stays whether or not a process 12 runs.
    folder.write("settings.ini.tmp12-x", "not ours");
    removeStaleTemporaries(at("settings.ini"));
    EXPECT_TRUE(exists(own));
    EXPECT_FALSE(exists(ended));
    EXPECT_TRUE(exists("settings.ini.tmp12-x"));
}

TEST_F(SettingsWindowsTest, ARenameNeverReplacesAndFoldersAreMadeParentsFirst) {
    folder.write("a", "a");
    folder.write("b", "b");
    // The result is 0 or an errno value. A refused rename leaves both files as they were, so "a"
    // can still move to "c", and only after that is it missing.
    EXPECT_EQ(renameNoReplace(at("a"), at("b")), EEXIST);
    EXPECT_EQ(folder.read("b"), "b");
    EXPECT_EQ(renameNoReplace(at("a"), at("c")), 0);
    EXPECT_FALSE(exists("a"));
    EXPECT_EQ(renameNoReplace(at("a"), at("d")), ENOENT);

    makeFolders(at("BRELLAX\\Tabulon"));
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "BRELLAX" / "Tabulon"));
}

TEST_F(SettingsWindowsTest, TheSettingsFileIsReadWholeAndAFolderInItsPlaceIsNoFile) {
    folder.write("settings.ini", "\xEF\xBB\xBF[Interface]\r\nPlay Sounds=Yes\r\n");
    // The file starts with a byte order mark, which must be skipped for the first section's name
    // to be recognised.
    EXPECT_EQ(IniFile(at("settings.ini")).ReadString("Interface", "Play Sounds", ""), "Yes");
    // A missing file is no error: it reads as empty and the default comes back.
    EXPECT_EQ(IniFile(at("missing.ini")).ReadString("Interface", "Play Sounds", "none"), "none");
    std::filesystem::create_directory(folder.path() / "folder.ini");
    // A folder under the file's name must throw, not pass for a missing file, and isReadRefused
    // must not count it as a refusal.
    EXPECT_THROW(IniFile{at("folder.ini")}, std::runtime_error);
    EXPECT_FALSE(isReadRefused(at("folder.ini")));
}

} // namespace
} // namespace tabulon
