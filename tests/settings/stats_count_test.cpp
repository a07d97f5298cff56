/*
 * Checks that counting an answer adds one to the stored number, or restarts at 1 when the text is
 * not a number of 32 bits, and that the result is written to disk.
 */
#include "settings/ini_file.h"
#include "settings/settings.h"
#include "settings/settings_keys.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <optional>

namespace tabulon {
namespace {

struct CountStep {
    std::optional<std::string_view> stored; // nothing: the key is absent
    std::string_view written;
};

TEST(StatsCount, AddsOneOrRestartsAtOneAndWritesTheFile) {
    // "$" and "0x" mark hexadecimal: $29 is 2 × 16 + 9 = 41 and becomes 42. $FFFFFFFF is read as
    // -1 and becomes 0. 2147483647 still grows to 2147483648, but that value read back is out of
    // range and restarts at 1.
    const CountStep cases[] = {
        {"41", "42"},
        {"abc", "1"},
        {std::nullopt, "1"},
        {"", "1"},
        {"2147483647", "2147483648"},
        {"$29", "42"},
        {"0x29", "42"},
        {"-1", "0"},
        {"-2147483648", "-2147483647"},
        {"$FFFFFFFF", "0"},
        {"2147483648", "1"},
        {"$100000000", "1"},
        {"41abc", "1"},
        {"$", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stored.value_or("(absent)")));
        test::TempFolder folder;
        const std::string path = (folder.path() / "settings.ini").string();
        IniFile settings(path);
        if (c.stored) {
            settings.WriteString(keys::kStats, keys::kCorrectCount, *c.stored);
        }
        settings.WriteString(keys::kStats, keys::kWrongCount, "7");

        Settings(settings, folder.path().string()).countAnswer(LifetimeCount::Right);

        const IniFile onDisk(path);
        EXPECT_EQ(onDisk.ReadString(keys::kStats, keys::kCorrectCount, ""), c.written);
        EXPECT_EQ(onDisk.ReadString(keys::kStats, keys::kWrongCount, ""), "7");
    }
}

} // namespace
} // namespace tabulon
