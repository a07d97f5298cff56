/*
 * Checks the contrast ratio between two colours and the rule that decides whether a text colour is
 * hard to read on the practice screen. Each row of the table gives a text and a shadow colour,
 * which are judged together with the fixed practice background.
 */
#include "settings/colour_contrast.h"

#include <gtest/gtest.h>
#include <ostream>

namespace tabulon {
namespace {

constexpr ColourValue grey(std::uint8_t level) {
    return colourFromRgb(level, level, level);
}

TEST(ColourContrastTest, RatiosRunFromOneToTwentyOneInEitherOrder) {
    // Black has luminance 0 and white 1, so the ratio is (1 + 0.05) / (0 + 0.05) = 21.
    EXPECT_DOUBLE_EQ(contrastRatio(kColourBlack, kColourWhite), 21.0);
    EXPECT_DOUBLE_EQ(contrastRatio(kColourWhite, kColourBlack), 21.0);
    EXPECT_DOUBLE_EQ(contrastRatio(kColourRed, kColourRed), 1.0);
    // Published figures: #777777 on white, and pure blue on white.
    EXPECT_NEAR(contrastRatio(grey(0x77), kColourWhite), 4.48, 0.005);
    EXPECT_NEAR(contrastRatio(colourFromRgb(0, 0, 255), kColourWhite), 8.59, 0.005);
}

// `hardToRead` is empty for a readable pair; otherwise it is the better of the text's two
// contrasts, rounded down to one decimal.
struct PairCase {
    const char* name;
    ColourValue text;
    ColourValue shadow;
    std::optional<double> hardToRead;
};

// A case by its name: printed as bytes, the test's name would change from one run to the next.
void PrintTo(const PairCase& row, std::ostream* out) {
    *out << row.name;
}

class ColourPairTest : public testing::TestWithParam<PairCase> {};

TEST_P(ColourPairTest, IsHardToReadOnlyWhenNeitherBackgroundNorShadowSetsTheTextOff) {
    const PairCase& pair = GetParam();
    // The doubles are compared exactly, so the function must round to the very value that a
    // literal such as 1.8 has.
    EXPECT_EQ(hardToReadContrast(pair.text, pair.shadow, kPracticeBackground), pair.hardToRead);
}

// The rows with 0x8A and 0x8B pin the bound between two neighbouring greys: the darker passes, the
// lighter is reported as 2.9. In both the shadow equals the text and adds nothing. Row names
// become test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    PracticeScreen, ColourPairTest,
    testing::Values(
        PairCase{"default_question_black_over_white", kColourBlack, kColourWhite, std::nullopt},
        PairCase{"default_right_lime_read_by_its_black_shadow", kColourLime, kColourBlack,
                 std::nullopt},
        PairCase{"default_wrong_red_over_black", kColourRed, kColourBlack, std::nullopt},
        PairCase{"lime_over_lime", kColourLime, kColourLime, 1.2},
        PairCase{"white_over_white", kColourWhite, kColourWhite, 1.1},
        PairCase{"silver_takes_the_better_of_background_and_shadow", grey(0xC0), kColourWhite, 1.8},
        PairCase{"grey_just_over_the_bound", grey(0x8A), grey(0x8A), std::nullopt},
        PairCase{"grey_just_under_the_bound_rounds_down", grey(0x8B), grey(0x8B), 2.9},
        PairCase{"background_coloured_text_outlined_by_a_black_shadow", kPracticeBackground,
                 kColourBlack, std::nullopt}),
    [](const testing::TestParamInfo<PairCase>& row) { return std::string(row.param.name); });

} // namespace
} // namespace tabulon
