/*
 * Draws the animation by writing pixels straight into a picture in memory, and gathers a rectangle
 * around what was touched until takeDrawn hands it over. A character is rendered with QPainter
 * only on first use and kept as coverage values, which drawChar then tints, so a new colour needs
 * no new rendering. Drawing is clipped to the picture, so nothing appears until resize has given
 * it a size.
 */
#include "about/image_matrix_surface.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace tabulon {

namespace {

constexpr int kCellHeight = 12;
constexpr int kMaxGlyphWidth = 32;

// A font sized by its whole cell (ascent and descent), as the animation's 12-pixel font is.
QFont cellFont(const QFont& family) {
    QFont font = family;
    int pixelSize = kCellHeight;
    font.setPixelSize(pixelSize);
    // The height of a font can exceed its pixel size, so the size drops one pixel at a time until
    // the cell fits, but never below 1.
    while (pixelSize > 1 && QFontMetrics(font).height() > kCellHeight) {
        font.setPixelSize(--pixelSize);
    }
    return font;
}

} // namespace

ImageMatrixSurface::ImageMatrixSurface(const QFont& family) : m_font(cellFont(family)) {}

void ImageMatrixSurface::resize(const QSize& size) {
    m_image = QImage(size, QImage::Format_RGB32);
    m_image.fill(Qt::black);
    // The old rectangle may lie outside the new picture.
    m_drawn = QRect();
}

void ImageMatrixSurface::fillBlack(int left, int top, int right, int bottom) {
    // Right and bottom are exclusive here but inclusive in QRect, hence the - 1: (0, 0, 8, 12)
    // covers 8 by 12 pixels.
    const QRect area = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)) & m_image.rect();
    if (area.isEmpty()) {
        return;
    }
    clear(area);
    m_drawn |= area;
}

void ImageMatrixSurface::clear(const QRect& area) {
    const QRect inside = area & m_image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(m_image.scanLine(y));
        std::fill(line + inside.left(), line + inside.right() + 1, qRgb(0, 0, 0));
    }
}

void ImageMatrixSurface::drawChar(int x, int y, char c, MatrixColour colour) {
    const Glyph& shape = glyph(c);
    const QRect area = QRect(x, y, shape.width, kCellHeight) & m_image.rect();
    if (area.isEmpty()) {
        return;
    }
    // Opaque text on a black background: each pixel is the colour scaled by the glyph's cover.
    for (int py = area.top(); py <= area.bottom(); ++py) {
        auto* line = reinterpret_cast<QRgb*>(m_image.scanLine(py));
        // Counted from the unclipped x and y, so a character cut by the picture's edge shows its
        // proper part.
        const unsigned char* cover =
            &shape.coverage[static_cast<std::size_t>((py - y) * kMaxGlyphWidth)];
        for (int px = area.left(); px <= area.right(); ++px) {
            const int a = cover[px - x];
            line[px] = qRgb(colour.red * a / 255, colour.green * a / 255, colour.blue * a / 255);
        }
    }
    m_drawn |= area;
}

QRect ImageMatrixSurface::takeDrawn() {
    return std::exchange(m_drawn, QRect());
}

const ImageMatrixSurface::Glyph& ImageMatrixSurface::glyph(char c) {
    // A plain char may be negative; the cast keeps the index within 0..255.
    auto& slot = m_glyphs[static_cast<unsigned char>(c)];
    if (slot) {
        return *slot;
    }
    Glyph shape;
    const QFontMetrics metrics(m_font);
    const QString text(QChar::fromLatin1(c));
    // The upper limit keeps a row inside its 32 coverage entries, the lower one avoids a null
    // image.
    shape.width = std::clamp(metrics.horizontalAdvance(text), 1, kMaxGlyphWidth);
    QImage cell(shape.width, kCellHeight, QImage::Format_RGB32);
    cell.fill(Qt::black);
    {
        // The painter must end before the cell's pixels are read, which this inner block ensures.
        QPainter painter(&cell);
        painter.setFont(m_font);
        painter.setPen(Qt::white);
        painter.drawText(0, metrics.ascent(), text);
    }
    for (int py = 0; py < kCellHeight; ++py) {
        const auto* line = reinterpret_cast<const QRgb*>(cell.constScanLine(py));
        for (int px = 0; px < shape.width; ++px) {
            // White text on black makes a colour channel a measure of cover, so one channel is
            // enough.
            shape.coverage[static_cast<std::size_t>(py * kMaxGlyphWidth + px)] =
                static_cast<unsigned char>(qGreen(line[px]));
        }
    }
    return slot.emplace(shape);
}

} // namespace tabulon
