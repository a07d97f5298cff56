#pragma once

#include "settings/colour_text.h"

#include <QColor>
#include <QPalette>

namespace tabulon {

// A stored colour on screen: plain colours as they are, system colours from the palette's
// matching role, "none" transparent and "default" as the palette's text colour.
QColor toQColor(ColourValue colour, const QPalette& palette);

ColourValue fromQColor(const QColor& colour);

} // namespace tabulon
