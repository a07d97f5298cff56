/*
 * Measures the space a caption needs on a button from the font and the style's metrics, and widens
 * buttons that are too narrow.
 */
#include "caption_room.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

namespace tabulon {

QSize captionRoom(const QPushButton& button, const QString& caption, const QFont& font) {
    QStyleOptionButton option;
    option.initFrom(&button);
    const QStyle* style = button.style();
    const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &button);
    const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, &option, &button);
    // With this flag the "&" that marks a shortcut key takes no width.
    const QSize text = QFontMetrics(font).size(Qt::TextShowMnemonic, caption);
    // A text 80 wide with margin 6 and frame 2 needs 90.
    return {text.width() + margin + 2 * frame, text.height() + 2 * frame};
}

QSize captionRoom(const QPushButton& button, const QString& caption) {
    return captionRoom(button, caption, button.font());
}

void widenToCaption(QPushButton& button) {
    button.resize(std::max(button.width(), captionRoom(button, button.text()).width()),
                  button.height());
}

} // namespace tabulon
