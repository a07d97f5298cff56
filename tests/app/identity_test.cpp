/*
 * Checks the helpers that turn version data into the caption, version text and help address, and
 * the one that scales a dimension, by plain calls on literal values.
 */
#include "app/identity.h"

#include <gtest/gtest.h>

namespace tabulon {
namespace {

TEST(Identity, CaptionAndVersionTextComeFromTheVersionData) {
    TEXEVersionData data;
    data.CompanyName = "BRELLAX";
    data.ProductName = "Tabulon";
    const auto identity = makeIdentity(data, {3, 3, 0, 0});
    EXPECT_EQ(identity.AppCaption, "BRELLAX - Tabulon");
    EXPECT_EQ(identity.AppVersionText, "3.3");
    // The last two of the four parts are left out, and a part as large as 65535 is written in
    // full.
    EXPECT_EQ(makeIdentity(data, {65535, 12, 7, 9}).AppVersionText, "65535.12");
}

TEST(Identity, TheHelpPathIsTheLoweredProductNameWithHyphensForBlanks) {
    // Each blank gives its own hyphen, so two blanks give two, and the non-ASCII capital Ü is not
    // lowered.
    const std::pair<const char*, const char*> cases[] = {
        {"Tabulon", "http://h.example/help/tabulon/"},
        {"Mental Math Drill", "http://h.example/help/mental-math-drill/"},
        {"Two  Blanks", "http://h.example/help/two--blanks/"},
        {"plain", "http://h.example/help/plain/"},
        {"Über Zahl", "http://h.example/help/Über-zahl/"},
    };
    for (const auto& [product, address] : cases) {
        EXPECT_EQ(helpAddress("h.example", product), address) << product;
    }
}

TEST(Identity, ScaleDimensionRoundsHalvesAwayFromZero) {
    struct Row {
        std::int32_t x, screen, window, scaled;
    };
    // The halves decide the rounding: 5 * 96 / 192 = 2.5 gives 3, -2.5 gives -3, and 430 * 120 /
    // 96 = 537.5 gives 538.
    for (const auto& row :
         {Row{800, 96, 96, 800}, Row{800, 144, 96, 1200}, Row{5, 96, 192, 3}, Row{7, 96, 192, 4},
          Row{-5, 96, 192, -3}, Row{430, 120, 96, 538}, Row{1, 100, 96, 1}}) {
        EXPECT_EQ(scaleDimension(row.x, row.screen, row.window), row.scaled)
            << row.x << " at " << row.screen << "/" << row.window;
    }
}

} // namespace
} // namespace tabulon
