#include "picture.h"

#include <QIcon>

namespace tabulon {

// Cut from the build's PNG drawings of the picture (png_pictures_windows.h).
QPixmap renderPicture(const QString& resource, const QSize& size, qreal pixelRatio) {
    return QIcon(resource).pixmap(size, pixelRatio);
}

} // namespace tabulon
