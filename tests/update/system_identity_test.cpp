/*
 * Checks what the program reports about a Linux machine: its identifier, the locale name and the
 * description of the system. Files with chosen content replace the system's own through Sources,
 * and the locale rule takes its three variables as arguments, so results don't depend on the
 * machine. One test does use the real machine and compares with systemd's own tool. An identifier
 * that doesn't exist gives an empty text, while one that can't be understood is an error.
 */
#include "tests/support/temp_folder.h"
#include "update/linux_system_identity.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>

namespace tabulon {
namespace {

// Computed apart from the program, with Python's hmac module, and equal to what
// `systemd-id128 machine-id --app-specific=a6768a0a62c24fc6a5d281f849e6f5c0 --uuid` prints on a
// machine with this machine-id.
constexpr const char* kMachineId = "0123456789abcdef0123456789abcdef";
constexpr const char* kMachineGuid = "2ba31bc0-e386-4f0c-9545-95ef34416ed3";

LinuxSystemIdentity withMachineId(const std::filesystem::path& file) {
    LinuxSystemIdentity::Sources sources;
    sources.machineIdFile = file.string();
    return LinuxSystemIdentity(sources);
}

TEST(MachineGuid, IsTheAppSpecificIdentifierNeverTheMachineIdItself) {
    EXPECT_EQ(appSpecificMachineGuid(kMachineId), kMachineGuid);
    EXPECT_EQ(appSpecificMachineGuid("0123456789ABCDEF0123456789ABCDEF"), kMachineGuid);
    // Exactly 32 hexadecimal digits are accepted. These are none, four, 32 with a "g" at the end,
    // and 33.
    for (const char* malformed :
         {"", "0123", "0123456789abcdef0123456789abcdeg", "0123456789abcdef0123456789abcdef0"}) {
        EXPECT_THROW(appSpecificMachineGuid(malformed), std::runtime_error) << malformed;
    }
}

TEST(MachineGuid, AMachineWithoutAnIdentifierGivesAnEmptyOneWithoutError) {
    test::TempFolder folder;
    const struct {
        const char* what;
        const char* content; // nullptr: no file
        const char* guid;
    } cases[] = {
        {"the machine-id", "0123456789abcdef0123456789abcdef\n", kMachineGuid},
        {"no file", nullptr, ""},
        {"an empty file", "", ""},
        {"a first boot", "uninitialized\n", ""},
    };
    for (const auto& c : cases) {
        // Each case has a file name of its own, so the "no file" case can't find what an earlier
        // case wrote.
        const auto file = folder.path() / (std::string(c.what) + ".id");
        if (c.content != nullptr) {
            folder.write(file.filename(), c.content);
        }
        EXPECT_EQ(withMachineId(file).ReadMachineGuid(), c.guid) << c.what;
    }
}

TEST(MachineGuid, AMachineIdentifierThatCantBeReadIsAnError) {
    test::TempFolder folder;
    folder.write("garbled", "not an identifier\n");
    // A folder exists but can't be read as a file, so it must not pass for a machine without an
    // identifier.
    std::filesystem::create_directory(folder.path() / "a-folder");
    for (const char* name : {"garbled", "a-folder"}) {
        EXPECT_THROW(withMachineId(folder.path() / name).ReadMachineGuid(), std::runtime_error)
            << name;
    }
}

TEST(MachineGuid, MatchesSystemdsAppSpecificIdentifierOfThisMachine) {
    FILE* tool = ::popen("systemd-id128 machine-id --uuid --app-specific="
                         "a6768a0a62c24fc6a5d281f849e6f5c0 2>/dev/null",
                         "r");
    std::array<char, 64> line{};
    // The line is read only if the tool could be started; a tool that prints nothing leads to the
    // skip below.
    const bool printed = tool != nullptr && std::fgets(line.data(), line.size(), tool) != nullptr;
    if (tool != nullptr) {
        ::pclose(tool);
    }
    if (!printed) {
        GTEST_SKIP() << "systemd-id128 or the machine-id is missing";
    }
    std::string expected(line.data());
    // Cuts the line break. If nothing else was printed, npos + 1 is 0 and the whole text goes.
    expected.erase(expected.find_last_not_of("\r\n") + 1);
    EXPECT_EQ(LinuxSystemIdentity().ReadMachineGuid(), expected);
}

// The first non-empty variable decides, in the order LC_ALL, LC_MESSAGES, LANG. What follows the
// country is cut, so "de_DE.UTF-8@euro" becomes "de-DE". A bare "de" gets its country, an empty
// setting, "C" or "POSIX" gives "en-US", and an unknown language or country gives "xx".
TEST(UserLocaleName, IsLanguageAndCountryOfTheStartUpLocale) {
    const struct {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* name;
    } cases[] = {
        {"", "", "en_US.UTF-8", "en-US"},
        {"", "", "de_DE.UTF-8@euro", "de-DE"},
        {"pt_BR.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8", "pt-BR"},
        {"", "fr_CA.UTF-8", "de_DE.UTF-8", "fr-CA"},
        {"", "", "sr_RS@latin", "sr-RS"},
        {"", "", "de", "de-DE"},
        {"", "", "", "en-US"},
        {"", "", "C", "en-US"},
        {"C.UTF-8", "", "de_DE", "en-US"},
        {"", "", "POSIX", "en-US"},
        {"", "", "xx_YY.UTF-8", "xx"},
        {"", "", "de_XX", "xx"},
        {"", "", "tlh", "xx"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(localeNameFromEnvironment(c.lcAll, c.lcMessages, c.lang), c.name)
            << c.lcAll << " / " << c.lcMessages << " / " << c.lang;
    }
}

TEST(OsDescription, TakesTheFirstOsReleaseFileThatNamesTheSystem) {
    test::TempFolder folder;
    const auto named = folder.write("os-release", "PRETTY_NAME=\"Test OS 1\"\n");
    LinuxSystemIdentity::Sources sources;
    // The missing first file must be passed over without an error.
    sources.osReleaseFiles = {(folder.path() / "missing").string(), named.string()};
    const std::string description = LinuxSystemIdentity(sources).OsDescription();
    EXPECT_THAT(description, ::testing::StartsWith("Test OS 1 (Version "));
    EXPECT_THAT(description, ::testing::EndsWith("-bit Edition)"));
}

} // namespace
} // namespace tabulon
