/*
 * Serves a picture as an icon from PNG drawings made at several scales. The constructor collects
 * the drawings that can be read, and pixmap() picks one, fits it to the size from actualSize() and
 * has the style alter it for modes other than normal. paint() goes through pixmap() too, asking in
 * device pixels. The plugin makes an engine for each file name it is given.
 */
#include "png_pictures_windows.h"

#include <QApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace tabulon {

namespace {

// The scales of the build's drawings, smallest first.
constexpr const char* kScales[] = {"1", "1.25", "1.5", "2", "3"};

} // namespace

PngPictureEngine::PngPictureEngine(const QString& svgName) {
    const QString stem = svgName.endsWith(QStringLiteral(".svg")) ? svgName.chopped(4) : svgName;
    for (const char* scale : kScales) {
        const QString file =
            stem + QLatin1Char('@') + QLatin1String(scale) + QStringLiteral("x.png");
        // A missing or unreadable drawing gives an invalid size and is left out. The rest stay
        // smallest first, which the search in pixmap() relies on.
        const QSize size = QImageReader(file).size();
        if (size.isValid()) {
            m_drawings.append({file, size});
        }
    }
}

QPixmap PngPictureEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    if (m_drawings.isEmpty() || size.isEmpty()) {
        return {};
    }
    const QSize wanted = actualSize(size, mode, state);
    // The largest serves when none is big enough. With squares of 16, 24 and 32, a wanted 20
    // shrinks the 24 and a wanted 40 enlarges the 32.
    const Drawing* chosen = &m_drawings.back();
    for (const Drawing& drawing : m_drawings) {
        if (drawing.size.width() >= wanted.width() && drawing.size.height() >= wanted.height()) {
            chosen = &drawing;
            break;
        }
    }
    QPixmap pixmap(chosen->file);
    if (pixmap.size() != wanted) {
        pixmap = pixmap.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    // Style and palette come from QApplication; under another kind of application object the
    // picture stays unstyled.
    if (mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QStyleOption option;
        option.palette = QApplication::palette();
        const QPixmap styled = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
        if (!styled.isNull()) {
            pixmap = styled;
        }
    }
    return pixmap;
}

void PngPictureEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                             QIcon::State state) {
    const qreal ratio = painter->device()->devicePixelRatioF();
    // At ratio 1.5 a 16 by 16 place asks for 24 by 24 pixels, and setting the ratio makes them
    // cover 16 by 16 again.
    QPixmap drawn = pixmap(rect.size() * ratio, mode, state);
    drawn.setDevicePixelRatio(ratio);
    const QSize shown = drawn.deviceIndependentSize().toSize();
    const QPoint corner(rect.x() + (rect.width() - shown.width()) / 2,
                        rect.y() + (rect.height() - shown.height()) / 2);
    painter->drawPixmap(corner, drawn);
}

QSize PngPictureEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
    if (m_drawings.isEmpty()) {
        return {};
    }
    // The smallest drawing lends only its proportions, so the result may be larger than every
    // drawing.
    return m_drawings.front().size.scaled(size, Qt::KeepAspectRatio);
}

QList<QSize> PngPictureEngine::availableSizes(QIcon::Mode, QIcon::State) {
    QList<QSize> sizes;
    for (const Drawing& drawing : m_drawings) {
        sizes.append(drawing.size);
    }
    return sizes;
}

QString PngPictureEngine::key() const {
    return QStringLiteral("tabulon-png-picture");
}

QIconEngine* PngPictureEngine::clone() const {
    return new PngPictureEngine(*this);
}

bool PngPictureEngine::isNull() {
    return m_drawings.isEmpty();
}

QIconEngine* PngPictureEnginePlugin::create(const QString& fileName) {
    return new PngPictureEngine(fileName);
}

} // namespace tabulon
