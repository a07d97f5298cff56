#pragma once

#include <QRect>
#include <QSize>
#include <optional>

class QWidget;

namespace tabulon {

// Opens a top-level window whole on the screen that holds it, centred, frame included; with
// `outerSize`, it also sizes the window so that its frame measures that, its minimum size
// giving way. Where the screen is smaller than the window, the window and its minimum size are
// made smaller. Window
// managers of X11 add the frame only after the window is shown, so the window is placed again,
// once, when its frame first becomes known; later moves and resizes are the user's.
void fitOnScreen(QWidget& window, std::optional<QSize> outerSize = std::nullopt);

// Gives a window fitted with fitOnScreen its minimum size later, bounded as the fit bounds it.
void setFittedMinimumSize(QWidget& window, const QSize& minimum,
                          std::optional<QSize> outerSize = std::nullopt);

// `wanted` moved into `area`, made smaller first where it is larger than `area`.
QRect keptInside(const QRect& wanted, const QRect& area);

} // namespace tabulon
