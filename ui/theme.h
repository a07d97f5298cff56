#pragma once

class QApplication;

namespace tabulon {

class Messages;

// Tool-tips show 1 ms after the pointer rests and stay 10 s, in every window.
void installToolTipTiming(QApplication& app);

// The "Cyan Night" look: Fusion with a dark palette and cyan accents. When it can't be
// applied, a message says so and the default look stays.
void applyCyanNightTheme(QApplication& app, Messages& messages);

} // namespace tabulon
