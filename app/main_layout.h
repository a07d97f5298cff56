#pragma once

#include <array>
#include <cstdint>

namespace tabulon {

// Shadow labels sit this far right of and below the label they shadow.
inline constexpr std::int32_t kShadowOffset = 2;

struct LayoutRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool operator==(const LayoutRect&) const = default;
};

// What the layout pass reads: the client area and the labels it doesn't size itself.
struct LayoutInput {
    std::int32_t clientWidth = 0;
    std::int32_t clientHeight = 0;
    LayoutRect label1; // the question label: stays where it is and sizes itself to its text
    LayoutRect label2; // the result label, sized to its text
};

// Rectangles of the main window's controls; for the labels only left and top are set (their
// size follows their text).
struct MainLayout {
    std::array<LayoutRect, 13> button{}; // button[0] is Button1 ... button[12] is Button13
    LayoutRect bitBtn1;
    LayoutRect label2;
    LayoutRect label3;
    LayoutRect label6;

    const LayoutRect& Button(int n) const { return button[static_cast<std::size_t>(n - 1)]; }
};

// The main window's proportional layout, a pure function of the client size and the labels.
MainLayout layoutMainWindow(const LayoutInput& input);

// Left of a result label centred in the client area (its shadow sits 2 pixels right of it).
std::int32_t centredResultLeft(std::int32_t clientWidth, std::int32_t labelWidth);

} // namespace tabulon
