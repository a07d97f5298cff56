#pragma once

class QApplication;

namespace tabulon {

class Messages;

// Tool-tips show 1 ms after the pointer rests and stay 10 s, in every window.
void installToolTipTiming(QApplication& app);

// Every control shows the keyboard focus with a ring of the palette's highlight colour, edged
// so that it stands out on light and dark faces alike.
void installFocusRing(QApplication& app);

// The "Cyan Night" look: Fusion with a dark palette and cyan accents, and radio buttons and check
// boxes that stand out from it (see IndicatorStyle). When it can't be
// applied, a message says so and the default look stays. Either way with the focus ring.
void applyCyanNightTheme(QApplication& app, Messages& messages);

} // namespace tabulon
