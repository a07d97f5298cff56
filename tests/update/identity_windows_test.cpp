// What the update check tells of a Windows machine, read from the system itself.
#include "platform/wide_text_windows.h"
#include "update/hashed_machine_id.h"
#include "update/windows_system_identity.h"
#include "update/windows_today_date_text.h"

#include <windows.h>
// The other system headers build on windows.h.
#include <gtest/gtest.h>
#include <regex>
#include <string>

namespace tabulon {
namespace {

// Returns an empty string when the read fails, which the test's ASSERT catches before comparing
// anything.
std::wstring machineGuidInRegistry() {
    wchar_t value[64] = {};
    // In bytes, not characters, as RegGetValueW expects; a value that doesn't fit makes the call
    // fail rather than be cut.
    DWORD size = sizeof value;
    if (RegGetValueW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Cryptography", L"MachineGuid",
                     RRF_RT_REG_SZ | RRF_SUBKEY_WOW6464KEY, nullptr, value,
                     &size) != ERROR_SUCCESS) {
        return {};
    }
    // RegGetValueW ends a string value with a null, so the conversion stops inside the buffer.
    return value;
}

TEST(WindowsIdentity, TheMachineGuidLeavesTheMachineOnlyInItsAppSpecificForm) {
    WindowsSystemIdentity identity;
    const std::wstring raw = machineGuidInRegistry();
    ASSERT_FALSE(raw.empty()) << "Wine makes a MachineGuid in every prefix";
    const std::string guid = identity.ReadMachineGuid();
    EXPECT_TRUE(std::regex_match(
        guid, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << guid;
    EXPECT_EQ(identity.ReadMachineGuid(), guid);
    // The pattern above allows only lower case, so without lowering the raw value a mere
    // difference in case would satisfy the EXPECT_NE.
    std::string lower = utf8FromWide(raw);
    for (char& c : lower) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    EXPECT_NE(guid, lower);
    // The expected value is computed from the digits without their hyphens.
    std::string digits;
    for (const char c : lower) {
        if (c != '-') {
            digits += c;
        }
    }
    EXPECT_EQ(guid, appSpecificMachineGuid(digits));
}

TEST(WindowsIdentity, TheLocaleIsLanguageAndCountryOrUnknown) {
    const std::string locale = WindowsSystemIdentity().UserLocaleName();
    // The whole text must match: "en-US" passes, while a name with a script part such as
    // "zh-Hans-CN" does not.
    EXPECT_TRUE(std::regex_match(locale, std::regex("[a-z]{2,3}-[A-Z]{2}|xx"))) << locale;
}

TEST(WindowsIdentity, TheSystemIsDescribedInOneLineWithItsNumbers) {
    const std::string description = WindowsSystemIdentity().OsDescription();
    EXPECT_TRUE(std::regex_match(
        description,
        std::regex("Windows( [0-9.]+| Vista)?( Service Pack [0-9]+)? \\(Version [0-9A-Za-z.]+, "
                   "(OS )?Build [0-9.]+, 64-bit Edition\\)")))
        << description;
}

TEST(WindowsIdentity, TodayIsTheShortDateOfThisYear) {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    const std::string today = WindowsTodayDateText().today();
    // Two digits suit short dates with either a two-digit or a four-digit year: 26 is found in
    // both "26" and "2026".
    EXPECT_NE(today.find(std::to_string(now.wYear % 100)), std::string::npos) << today;
    EXPECT_EQ(WindowsTodayDateText().today(), today);
}

} // namespace
} // namespace tabulon
