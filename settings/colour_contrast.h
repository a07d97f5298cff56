#pragma once

#include "colour_text.h"

#include <optional>

namespace tabulon {

// The main window's client area behind the question and the result, under any theme.
inline constexpr ColourValue kPracticeBackground = colourFromRgb(0xF0, 0xF0, 0xF0);

// The least contrast for large text that still reads (WCAG 2, 1.4.3).
inline constexpr double kLargeTextContrast = 3.0;

// WCAG 2 contrast ratio of two plain colours ($00BBGGRR), from 1 to 21, in either order.
double contrastRatio(ColourValue first, ColourValue second);

// Empty when a text in `text` over its shadow in `shadow` reads on `background`, else the better
// of its two contrasts rounded down to a tenth, for the warning on the text's swatch. The shadow
// lies under the text two pixels down and right, so it rims every letter on one side: a letter
// whose edge stands out against the background or against the shadow can be read, and the better of
// the two contrasts counts.
std::optional<double> hardToReadContrast(ColourValue text, ColourValue shadow,
                                         ColourValue background);

} // namespace tabulon
