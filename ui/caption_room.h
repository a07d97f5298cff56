#pragma once

#include <QFont>
#include <QSize>
#include <QString>

class QPushButton;

namespace tabulon {

// The room a caption takes on the button: the text in the font (by default the button's own),
// with the style's margin and frame around it.
QSize captionRoom(const QPushButton& button, const QString& caption, const QFont& font);
QSize captionRoom(const QPushButton& button, const QString& caption);

// Makes the button wide enough for its caption where a translation runs longer than the
// design's width; a caption that fits leaves it as it is.
void widenToCaption(QPushButton& button);

} // namespace tabulon
