/*
 * Checks how a Windows version's numbers become a readable description, from plain values, so that
 * the tests need no particular system to run on. The first test covers the whole sentence and the
 * second the name alone.
 */
#include "text/windows_description.h"

#include <gtest/gtest.h>

namespace tabulon {
namespace {

// With a display version the text shows it and joins the build to the number after it, as in
// 22631.2861; without one it shows major.minor and the build alone. A service pack of 0 is left
// out.
TEST(WindowsDescription, TakesTheFormThatTheSystemsNumbersCallFor) {
    const struct {
        const char* name;
        WindowsVersion version;
        const char* description;
    } cases[] = {
        {"display version",
         {10, 0, 22631, 0, "23H2", 2861, true},
         "Windows 11 (Version 23H2, OS Build 22631.2861, 64-bit Edition)"},
        {"Windows 10 before 11's builds",
         {10, 0, 19045, 0, "22H2", 3803, true},
         "Windows 10 (Version 22H2, OS Build 19045.3803, 64-bit Edition)"},
        {"no display version",
         {10, 0, 18362, 0, "", 0, true},
         "Windows 10 (Version 10.0, Build 18362, 64-bit Edition)"},
        {"service pack",
         {6, 1, 7601, 1, "", 0, false},
         "Windows 7 Service Pack 1 (Version 6.1, Build 7601, 32-bit Edition)"},
        {"older names",
         {6, 3, 9600, 0, "", 0, false},
         "Windows 8.1 (Version 6.3, Build 9600, 32-bit Edition)"},
        {"unknown numbers",
         {5, 1, 2600, 3, "", 0, false},
         "Windows Service Pack 3 (Version 5.1, Build 2600, 32-bit Edition)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatWindowsDescription(c.version), c.description) << c.name;
    }
}

// Sets just the three numbers that the name tests vary.
WindowsVersion numbered(unsigned major, unsigned minor, unsigned build) {
    WindowsVersion version;
    version.major = major;
    version.minor = minor;
    version.build = build;
    return version;
}

TEST(WindowsDescription, NamesEachKnownVersion) {
    EXPECT_EQ(windowsName(numbered(6, 0, 6002)), "Windows Vista");
    EXPECT_EQ(windowsName(numbered(6, 2, 9200)), "Windows 8");
    // Windows 10 and 11 share the numbers 10.0, so the build decides: 21999 is still 10, and 22000
    // is the first 11.
    EXPECT_EQ(windowsName(numbered(10, 0, 21999)), "Windows 10");
    EXPECT_EQ(windowsName(numbered(10, 0, 22000)), "Windows 11");
    // A high build does not help an unknown major number, which gets the bare name.
    EXPECT_EQ(windowsName(numbered(11, 0, 30000)), "Windows");
}

} // namespace
} // namespace tabulon
