/*
 * Finds the smallest client area in which the main window's captions fit, by running the real
 * layout on trial sizes instead of inverting its formulas. The width grows first and then the
 * height, a pixel at a time, and each trial is judged from the rectangles layoutMainWindow
 * returns, so changed proportions carry over here.
 */
#include "main_minimum_size.h"

namespace tabulon {

namespace {

// Past this, a size counts as unbounded: no caption needs it.
constexpr std::int32_t kUnbounded = 1 << 16;

bool holds(const LayoutRect& control, const LayoutSize& need, std::int32_t clientWidth,
           std::int32_t clientHeight) {
    return control.width >= need.width && control.height >= need.height &&
           control.left + control.width <= clientWidth &&
           control.top + control.height <= clientHeight;
}

} // namespace

bool captionsFit(const CaptionNeeds& needs, std::int32_t clientWidth, std::int32_t clientHeight) {
    LayoutInput input;
    input.clientWidth = clientWidth;
    input.clientHeight = clientHeight;
    input.label1 = needs.question;
    input.label2 = LayoutRect{0, 0, needs.result.width, needs.result.height};
    const MainLayout layout = layoutMainWindow(input);

    for (int n = 1; n <= 13; ++n) {
        if (!holds(layout.Button(n), needs.button[static_cast<std::size_t>(n - 1)], clientWidth,
                   clientHeight)) {
            return false;
        }
    }
    if (!holds(layout.bitBtn1, needs.bitBtn1, clientWidth, clientHeight)) {
        return false;
    }
    const LayoutRect& question = needs.question;
    // Only the width is tested: the question's height pushes Button8 down, so the button checks
    // above cover it.
    if (question.left + kShadowOffset + question.width > clientWidth) {
        return false;
    }
    // The result word must fit between Button13 and Button12: at width 400 they leave 96 to 304,
    // and a 100-pixel word with its shadow spans 150 to 252.
    const LayoutRect& menu = layout.Button(13);
    const std::int32_t resultLeft = layout.label2.left;
    return resultLeft >= menu.left + menu.width &&
           resultLeft + kShadowOffset + needs.result.width <= layout.Button(12).left &&
           layout.label2.top + kShadowOffset + needs.result.height <= clientHeight;
}

LayoutSize smallestFittingClient(const CaptionNeeds& needs) {
    // No width-bound of the layout depends on the height, so the width is found first with room
    // to spare below.
    LayoutSize size{1, 1};
    // An answer needing 90 pixels forces at least 450, since its button gets a fifth.
    while (size.width < kUnbounded && !captionsFit(needs, size.width, kUnbounded)) {
        ++size.width;
    }
    while (size.height < kUnbounded && !captionsFit(needs, size.width, size.height)) {
        ++size.height;
    }
    return size;
}

} // namespace tabulon
