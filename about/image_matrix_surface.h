#pragma once

#include "about/matrix_model.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <array>
#include <optional>

namespace tabulon {

// The About window's pixels, kept between paints: Qt lets a widget draw only while it paints,
// so the falling characters are drawn here and the window shows this picture. Coordinates are
// device pixels.
class ImageMatrixSurface final : public MatrixSurface {
public:
    // `family` is the window's font; characters are drawn at the largest size whose cell fits
    // in 12 pixels.
    explicit ImageMatrixSurface(const QFont& family);

    // A new, black picture of this size.
    void resize(const QSize& size);
    const QImage& image() const { return m_image; }

    void fillBlack(int left, int top, int right, int bottom) override;
    void drawChar(int x, int y, char c, MatrixColour colour) override;

    // The bounding rectangle of everything the animation drew since the last call; empty when
    // nothing was.
    QRect takeDrawn();
    // Clears an area the window repaints for reasons of its own; not counted as drawn.
    void clear(const QRect& area);

private:
    // How much of each pixel of a character's cell the glyph covers, 0..255.
    struct Glyph {
        int width = 0;
        std::array<unsigned char, 12 * 32> coverage{};
    };
    const Glyph& glyph(char c);

    QFont m_font;
    QImage m_image;
    QRect m_drawn;
    std::array<std::optional<Glyph>, 256> m_glyphs;
};

} // namespace tabulon
