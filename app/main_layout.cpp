#include "main_layout.h"

namespace tabulon {

namespace {

// Both rows keep this distance from the window's left and top edges, in plain pixels.
constexpr std::int32_t kMargin = 16;

LayoutRect shadowOf(const LayoutRect& label) {
    return LayoutRect{label.left + kShadowOffset, label.top + kShadowOffset, 0, 0};
}

} // namespace

// The steps run in a fixed order because later ones read places set by earlier ones.
MainLayout layoutMainWindow(const LayoutInput& input) {
    const std::int32_t cw = input.clientWidth;
    const std::int32_t ch = input.clientHeight;
    MainLayout layout;
    auto button = [&layout](int n) -> LayoutRect& {
        return layout.button[static_cast<std::size_t>(n - 1)];
    };

    const std::int32_t answerStep = (cw - kMargin) / 4;
    button(8).left = kMargin;
    button(13).left = button(8).left;
    button(9).left = answerStep + kMargin;
    button(10).left = answerStep * 2 + kMargin;
    button(11).left = answerStep * 3 + kMargin;
    button(12).left = button(11).left;

    button(8).width = cw / 5;
    button(13).width = button(8).width;
    for (int n = 9; n <= 11; ++n) {
        button(n).width = cw / 5;
    }
    button(12).width = button(11).width;

    for (int n = 8; n <= 11; ++n) {
        button(n).height = ch / 3;
    }
    button(12).height = ch / 7;
    button(13).height = ch / 7;

    layout.label6 = shadowOf(input.label1);

    // The gap below the question follows the client width, not its height.
    button(8).top = cw / 20 + input.label1.top + input.label1.height;
    for (int n = 9; n <= 11; ++n) {
        button(n).top = button(8).top;
    }

    button(13).top = cw / 20 + button(8).top + button(8).height;
    button(12).top = cw / 20 + button(11).top + button(8).height;

    layout.label2.top = button(13).top;
    layout.label2.left = centredResultLeft(cw, input.label2.width);
    layout.label3 = shadowOf(layout.label2);

    button(1) = LayoutRect{kMargin, kMargin, cw / 3, ch / 6};
    for (int n = 2; n <= 4; ++n) {
        const LayoutRect& previous = button(n - 1);
        button(n) = LayoutRect{cw / 5 + previous.left, ch / 5 + previous.top, cw / 3, ch / 6};
    }

    layout.bitBtn1 = LayoutRect{button(1).left, button(4).top, cw / 5, ch / 6};

    button(5) = LayoutRect{kMargin, kMargin, cw / 3, ch / 6};
    for (int n = 6; n <= 7; ++n) {
        button(n) = LayoutRect{kMargin, ch / 5 + button(n - 1).top, cw / 3, ch / 6};
    }
    return layout;
}

std::int32_t centredResultLeft(std::int32_t clientWidth, std::int32_t labelWidth) {
    return clientWidth / 2 - labelWidth / 2;
}

} // namespace tabulon
