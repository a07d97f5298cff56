#pragma once

#include "main_layout.h"

#include <array>
#include <cstdint>

namespace tabulon {

struct LayoutSize {
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool operator==(const LayoutSize&) const = default;
};

// The room the main window's captions need, in pixels at the scale of its fonts.
struct CaptionNeeds {
    std::array<LayoutSize, 13> button{}; // button[0] is Button1 ... button[12] is Button13
    LayoutSize bitBtn1;
    LayoutRect question; // the question label at its place, as wide as the widest question
    LayoutSize result;   // the wider result word
};

// Whether every caption fits a client area of that size: each button's inside its button and
// the button inside the window, the question and the result word with their shadows inside
// the window, the result word between "<<< &Menu" and "&Next >>>".
bool captionsFit(const CaptionNeeds& needs, std::int32_t clientWidth, std::int32_t clientHeight);

// The smallest client area at which every caption fits: the narrowest width, then the lowest
// height at that width (the layout's gaps grow with the width).
LayoutSize smallestFittingClient(const CaptionNeeds& needs);

} // namespace tabulon
