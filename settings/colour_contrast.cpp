/*
 * Judges whether text can be read by comparing the relative luminance of colours, each a weighted
 * sum of its linearised red, green and blue.
 */
#include "colour_contrast.h"

#include <algorithm>
#include <cmath>

namespace tabulon {

namespace {

// `shift` picks the byte: 0 for red, 8 for green, 16 for blue.
double linearChannel(ColourValue colour, int shift) {
    const double value = static_cast<double>((colour >> shift) & 0xFF) / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double relativeLuminance(ColourValue colour) {
    return 0.2126 * linearChannel(colour, 0) + 0.7152 * linearChannel(colour, 8) +
           0.0722 * linearChannel(colour, 16);
}

} // namespace

double contrastRatio(ColourValue first, ColourValue second) {
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// A best contrast of 2.96 gives 2.9, while exactly 3.0 gives the empty result.
std::optional<double> hardToReadContrast(ColourValue text, ColourValue shadow,
                                         ColourValue background) {
    const double best = std::max(contrastRatio(text, background), contrastRatio(text, shadow));
    if (best >= kLargeTextContrast) {
        return std::nullopt;
    }
    // Rounded down, so that a pair just short of the bound never reads as meeting it.
    return std::floor(best * 10.0) / 10.0;
}

} // namespace tabulon
