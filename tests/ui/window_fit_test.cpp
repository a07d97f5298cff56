/*
 * Compares what centredInArea and keptInArea return for fixed boxes with results worked out by
 * hand, without creating a window. The centring rows share one frame, so each expected client size
 * is the expected frame less 2 in width and 24 in height.
 */
#include "ui/window_fit.h"

#include <gtest/gtest.h>
#include <ostream>

namespace tabulon {

// GoogleTest finds this by argument-dependent lookup, so it must stay outside the anonymous
// namespace.
void PrintTo(const WindowPlacement& placed, std::ostream* out) {
    *out << "frame (" << placed.frame.left << ", " << placed.frame.top << ") " << placed.frame.width
         << " x " << placed.frame.height << ", client " << placed.client.width << " x "
         << placed.client.height;
}

namespace {

// openbox's frame: a border of 1 and a title bar of 22.
constexpr FrameEdges kFrame{1, 23, 1, 1};

// In the first row, left is (1280 - 800) / 2 = 240 and top is (1024 - 430) / 2 = 297.
struct CentringCase {
    const char* name;
    int outerWidth;
    int outerHeight;
    // Its start is added to the centred offset: 24 + (744 - 300) / 2 = 246.
    ScreenBox area;
    WindowPlacement expected;
};

// 1280 x 1024 at 100 % and at 200 %, and a second screen to the right of the first.
const CentringCase kCentringCases[] = {
    {"a window that fits keeps its size, centred",
     800,
     430,
     {0, 0, 1280, 1024},
     {{240, 297, 800, 430}, {798, 406}}},
    {"a window wider than the screen takes its width",
     800,
     430,
     {0, 0, 640, 512},
     {{0, 41, 640, 430}, {638, 406}}},
    {"a window larger than the screen takes the whole screen",
     1976,
     1178,
     {0, 0, 640, 512},
     {{0, 0, 640, 512}, {638, 488}}},
    {"a window as large as the screen stays",
     640,
     512,
     {0, 0, 640, 512},
     {{0, 0, 640, 512}, {638, 488}}},
    {"on a screen that does not start at 0",
     2000,
     300,
     {1280, 24, 1024, 744},
     {{1280, 246, 1024, 300}, {1022, 276}}},
    {"a frame larger than the screen keeps its title bar's start on it",
     10,
     10,
     {0, 0, 1, 20},
     {{0, 0, 3, 25}, {1, 1}}},
};

TEST(WindowFit, CentresAWindowWholeOnItsScreen) {
    for (const CentringCase& c : kCentringCases) {
        EXPECT_EQ(centredInArea(c.outerWidth, c.outerHeight, kFrame, c.area), c.expected) << c.name;
    }
}

TEST(WindowFit, KeepsABoxInsideItsArea) {
    const ScreenBox screen{0, 0, 300, 200};
    EXPECT_EQ(keptInArea({-5, 5, 320, 68}, screen), (ScreenBox{0, 5, 300, 68}))
        << "wider than the screen";
    // The bottom edge, 150 + 60 = 210, passes 200, so top moves up by 10 and the height stays.
    EXPECT_EQ(keptInArea({275, 150, 20, 60}, screen), (ScreenBox{275, 140, 20, 60}))
        << "past the bottom";
    EXPECT_EQ(keptInArea({10, 10, 20, 20}, screen), (ScreenBox{10, 10, 20, 20})) << "inside";
}

} // namespace
} // namespace tabulon
