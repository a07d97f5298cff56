#include "window_fit.h"

#include <algorithm>

namespace tabulon {

namespace {

// Where a run of `length` pixels that would start at `wanted` starts inside the `room` pixels
// from `start`; a run longer than the room starts where the room does.
int keptStart(int wanted, int length, int start, int room) {
    return std::clamp(wanted, start, std::max(start, start + room - length));
}

} // namespace

ScreenBox keptInArea(const ScreenBox& wanted, const ScreenBox& area) {
    const int width = std::min(wanted.width, area.width);
    const int height = std::min(wanted.height, area.height);
    return ScreenBox{keptStart(wanted.left, width, area.left, area.width),
                     keptStart(wanted.top, height, area.top, area.height), width, height};
}

ClientSize clientRoom(const FrameEdges& frame, const ScreenBox& area) {
    // A window keeps a client area of at least a pixel, whatever the frame takes.
    return ClientSize{std::max(1, area.width - frame.left - frame.right),
                      std::max(1, area.height - frame.top - frame.bottom)};
}

WindowPlacement centredInArea(int outerWidth, int outerHeight, const FrameEdges& frame,
                              const ScreenBox& area) {
    const ClientSize room = clientRoom(frame, area);
    const ClientSize client{std::clamp(outerWidth - frame.left - frame.right, 1, room.width),
                            std::clamp(outerHeight - frame.top - frame.bottom, 1, room.height)};
    const int width = client.width + frame.left + frame.right;
    const int height = client.height + frame.top + frame.bottom;
    // A frame wider than the area (a frame that leaves no room at all) keeps its top left corner,
    // and with it the title, on the screen.
    const ScreenBox frameBox{
        keptStart(area.left + (area.width - width) / 2, width, area.left, area.width),
        keptStart(area.top + (area.height - height) / 2, height, area.top, area.height), width,
        height};
    return WindowPlacement{frameBox, client};
}

} // namespace tabulon
