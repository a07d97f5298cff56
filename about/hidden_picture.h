#pragma once

namespace tabulon {

// The information panel slides out this many device pixels on each tick of the hidden-picture
// timer.
inline constexpr int kPanelSlideStep = 5;

// The panel's left edge, in device-independent pixels, `ticks` ticks after it started sliding
// from `startLeft`. Steps of whole device pixels keep the slide at one speed at every scale: the
// timer's interval shrinks as the window's scale grows.
int slidPanelLeft(int startLeft, int ticks, double pixelRatio);

// The hidden-picture timer's interval in milliseconds: 5 scaled by the screen's DPI over the
// window's, rounded to the nearest whole number (halves to the even one), at least 1.
int eggTimerInterval(int screenDpi, int windowDpi);

// The left edge that centres a panel in the client area (halves rounded toward zero).
int centredLeft(int clientWidth, int panelWidth);

} // namespace tabulon
