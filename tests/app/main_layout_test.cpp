/*
 * Checks where layoutMainWindow puts the buttons and labels for a given client size, as plain
 * arithmetic without a window. Each test fills a LayoutInput with the client size and the measured
 * labels, then compares rectangles worked out by hand. All divisions drop their remainders, and
 * the odd-sized case is there to show it.
 */
#include "app/main_layout.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace tabulon {

// GoogleTest finds this by the namespace of LayoutRect, so it has to stay outside the unnamed
// namespace; failures then show coordinates instead of raw bytes.
void PrintTo(const LayoutRect& rect, std::ostream* out) {
    *out << "(" << rect.left << ", " << rect.top << ") " << rect.width << " x " << rect.height;
}

namespace {

struct Placed {
    std::string control;
    LayoutRect actual;
    LayoutRect expected;
};

// EXPECT lets the rest of the list be checked after a wrong place, and the control's name tells
// which one it was.
void expectPlaces(const std::vector<Placed>& places) {
    for (const Placed& place : places) {
        EXPECT_EQ(place.actual, place.expected) << place.control;
    }
}

// The question label ends at 10 + 58 = 68, from which the answer row is measured. Label2's width
// decides its centring.
LayoutInput input(std::int32_t width, std::int32_t height) {
    LayoutInput in;
    in.clientWidth = width;
    in.clientHeight = height;
    in.label1 = LayoutRect{16, 10, 330, 58};
    in.label2 = LayoutRect{0, 0, 141, 39};
    return in;
}

TEST(MainLayout, AnswerAndBottomRowsOf800By400KeepGapsOfOneTwentiethOfTheWidth) {
    // The answers step by (800 - 16) div 4 = 196 from 16, giving 212, 408 and 604. Label6 and
    // Label3 lie 2 to the right of and 2 below Label1 and Label2.
    const MainLayout layout = layoutMainWindow(input(800, 400));

    // Label1 ends at 68; the answers start 40 below it and end at 241; the bottom row 40 below.
    expectPlaces({
        {"Button8", layout.Button(8), {16, 108, 160, 133}},
        {"Button9", layout.Button(9), {212, 108, 160, 133}},
        {"Button10", layout.Button(10), {408, 108, 160, 133}},
        {"Button11", layout.Button(11), {604, 108, 160, 133}},
        {"Button12 (Next)", layout.Button(12), {604, 281, 160, 57}},
        {"Button13 (Menu)", layout.Button(13), {16, 281, 160, 57}},
        {"Label6", layout.label6, {18, 12, 0, 0}},
        {"Label2", layout.label2, {330, 281, 0, 0}},
        {"Label3", layout.label3, {332, 283, 0, 0}},
    });
}

TEST(MainLayout, MenuAndLevelButtonsOf800By400) {
    const MainLayout layout = layoutMainWindow(input(800, 400));

    // Menu buttons step by 800 div 5 = 160 across and 400 div 5 = 80 down; level buttons step down
    // only. Sizes are 800 div 3 = 266 by 400 div 6 = 66.
    expectPlaces({
        {"Button1", layout.Button(1), {16, 16, 266, 66}},
        {"Button2", layout.Button(2), {176, 96, 266, 66}},
        {"Button3", layout.Button(3), {336, 176, 266, 66}},
        {"Button4", layout.Button(4), {496, 256, 266, 66}},
        {"BitBtn1 (More)", layout.bitBtn1, {16, 256, 160, 66}},
        {"Button5", layout.Button(5), {16, 16, 266, 66}},
        {"Button6", layout.Button(6), {16, 96, 266, 66}},
        {"Button7", layout.Button(7), {16, 176, 266, 66}},
    });
}

TEST(MainLayout, FractionsOfAnOddSizeDropTheirRemainders) {
    // Label1 ends at 13 + 71 = 84, so the answers start at 84 + 61 = 145 and the bottom row at 145
    // + 189 + 61 = 395.
    LayoutInput in = input(1234, 567);
    in.label1 = LayoutRect{20, 13, 410, 71};
    const MainLayout layout = layoutMainWindow(in);

    // (1234 - 16) div 4 = 304, 1234 div 5 = 246, 1234 div 20 = 61, 567 div 3 = 189.
    expectPlaces({
        {"Button9", layout.Button(9), {320, 145, 246, 189}},
        {"Button11", layout.Button(11), {928, 145, 246, 189}},
        {"Button12 (Next)", layout.Button(12), {928, 395, 246, 81}},
        {"Button13 (Menu)", layout.Button(13), {16, 395, 246, 81}},
        {"Label6", layout.label6, {22, 15, 0, 0}},
        {"Button4", layout.Button(4), {754, 355, 411, 94}},
        {"BitBtn1 (More)", layout.bitBtn1, {16, 355, 246, 94}},
        {"Button7", layout.Button(7), {16, 242, 411, 94}},
    });
}

TEST(MainLayout, GapBelowTheQuestionFollowsTheWidthNotTheHeight) {
    const std::int32_t shortTop = layoutMainWindow(input(800, 300)).Button(8).top;
    const std::int32_t tallTop = layoutMainWindow(input(800, 900)).Button(8).top;
    const std::int32_t wideTop = layoutMainWindow(input(1600, 300)).Button(8).top;

    EXPECT_EQ(shortTop, tallTop);
    // The gap grows from 800 div 20 = 40 to 1600 div 20 = 80.
    EXPECT_EQ(wideTop - shortTop, 40);
}

TEST(MainLayout, EachResultWordIsCentredByItsOwnWidth) {
    // Both halves are cut before subtracting: 400 - 70 = 330. Halving the difference, 659 div 2,
    // would give 329.
    EXPECT_EQ(centredResultLeft(800, 141), 330);
    EXPECT_EQ(centredResultLeft(800, 118), 341);

    LayoutInput in = input(800, 400);
    in.label2.width = 118;
    const MainLayout layout = layoutMainWindow(in);
    EXPECT_EQ(layout.label2.left, 341);
    EXPECT_EQ(layout.label3.left, 343);
}

} // namespace
} // namespace tabulon
