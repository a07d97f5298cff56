#pragma once

#include <QColor>
#include <QFont>

class QLabel;

namespace tabulon {

// The windows' design font: Tahoma at a character height in pixels, else the system's
// sans-serif.
QFont designFont(int pixelHeight, bool bold = false);

// A label's own text colour, which no style sheet of the theme overrides.
void setTextColour(QLabel* label, const QColor& colour);

} // namespace tabulon
