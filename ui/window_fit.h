#pragma once

namespace tabulon {

// A rectangle in screen pixels.
struct ScreenBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const ScreenBox&) const = default;
};

// The widths a window manager adds around a window's client area, title bar included.
struct FrameEdges {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct ClientSize {
    int width = 0;
    int height = 0;
    bool operator==(const ClientSize&) const = default;
};

// Where a window's frame goes and how large its client area is.
struct WindowPlacement {
    ScreenBox frame;
    ClientSize client;
    bool operator==(const WindowPlacement&) const = default;
};

// `wanted` moved into `area`, made smaller first where it is larger than `area`.
ScreenBox keptInArea(const ScreenBox& wanted, const ScreenBox& area);

// The largest client area that a window with this frame can have inside `area`.
ClientSize clientRoom(const FrameEdges& frame, const ScreenBox& area);

// A window whose frame measures `outerWidth` x `outerHeight`, centred on `area`: smaller where
// the area is, so that the whole frame, title bar and its buttons, is on the screen.
WindowPlacement centredInArea(int outerWidth, int outerHeight, const FrameEdges& frame,
                              const ScreenBox& area);

} // namespace tabulon
