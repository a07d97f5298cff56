#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;

namespace tabulon {

// Where Debian's fonts-wine puts its free Tahoma, which fontconfig does not list.
inline const QString kDesignFontFolder = QStringLiteral("/usr/share/wine/fonts");

// Makes the Tahoma files of `folder` (regular and bold) known to the program, when they are
// there. Returns whether the regular face was added; without it the design font falls back.
bool registerDesignFont(const QString& folder = kDesignFontFolder);

// The windows' design font: Tahoma at a character height in pixels, else DejaVu Sans.
QFont designFont(int pixelHeight, bool bold = false);

// A label's own text colour, which no style sheet of the theme overrides.
void setTextColour(QLabel* label, const QColor& colour);

} // namespace tabulon
