#pragma once

#include <QSize>
#include <QString>

class QPushButton;

namespace tabulon {

// The room a caption takes on the button: the text in the button's font, with the style's
// margin and frame around it.
QSize captionRoom(const QPushButton& button, const QString& caption);

// Makes the button wide enough for its caption where a translation runs longer than the
// design's width; a caption that fits leaves it as it is.
void widenToCaption(QPushButton& button);

} // namespace tabulon
