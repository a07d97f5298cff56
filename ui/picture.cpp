/*
 * Scales while reading: 16x16 at ratio 2 is read as 32x32 pixels, yet still laid out as 16x16.
 */
#include "picture.h"

#include <QImageReader>

namespace tabulon {

QPixmap renderPicture(const QString& resource, const QSize& size, qreal pixelRatio) {
    QImageReader reader(resource);
    reader.setScaledSize(size * pixelRatio);
    QPixmap pixmap = QPixmap::fromImage(reader.read());
    pixmap.setDevicePixelRatio(pixelRatio);
    return pixmap;
}

} // namespace tabulon
