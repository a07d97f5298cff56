#pragma once

namespace tabulon {

// The information panel slides out this many pixels on each tick of the hidden-picture timer.
inline constexpr int kPanelSlideStep = 5;

// The hidden-picture timer's interval in milliseconds: 5 scaled by the screen's DPI over the
// window's, rounded to the nearest whole number (halves to the even one), at least 1.
int eggTimerInterval(int screenDpi, int windowDpi);

// The left edge that centres a panel in the client area (halves rounded toward zero).
int centredLeft(int clientWidth, int panelWidth);

} // namespace tabulon
