/*
 * Moves a table of drops down a grid of character cells, drawing through the MatrixSurface it is
 * given. StartMatrix stores the surface and the grid's source size and seeds the drops; each
 * StepMatrix then draws every live drop and moves those whose period has come. The picture is
 * never read back: a drop blackens the cell at its trail's end, dims the one above its head and
 * draws the head. Only the surface's address is kept, so it must outlive the stepping.
 */
#include "about/matrix_model.h"

#include "platform/random_source.h"

#include <stdexcept>

namespace tabulon {

namespace {

MatrixColour greenShade(std::int32_t level) {
    return {level * 150 / 255, level, level * 100 / 255};
}

std::int32_t headLevel(std::int32_t brightness) {
    return brightness * 255 / 100;
}

} // namespace

// Brightness 50 gives level 127 and the colour 74, 127, 49, each division rounding down.
MatrixColour headColour(std::int32_t brightness) {
    return greenShade(headLevel(brightness));
}

// A third of the head's level: brightness 50 gives 127 / 3 = 42 and the colour 24, 42, 16.
MatrixColour trailColour(std::int32_t brightness) {
    return greenShade(headLevel(brightness) / 3);
}

MatrixModel::MatrixModel(RandomSource& random)
    : m_random(random), m_matrixChars("qeq"), m_drops(kTableSize) {}

const TMatrixDrop& MatrixModel::drop(std::int32_t index) const {
    // Checked against the live drops, not the table's size, as later slots may hold old or unset
    // drops.
    if (index < 0 || index >= m_dropCount) {
        throw std::out_of_range("no drop " + std::to_string(index));
    }
    return m_drops[static_cast<std::size_t>(index)];
}

void MatrixModel::StartMatrix(MatrixSurface& canvas, std::int32_t outerWidth,
                              std::int32_t outerHeight) {
    m_stepCount = 0;
    m_outCanvas = &canvas;
    m_bitmapWidth = outerWidth;
    m_bitmapHeight = outerHeight;
    InitMatrix(outerWidth, outerHeight);
}

void MatrixModel::InitMatrix(std::int32_t windowWidth, std::int32_t windowHeight) {
    // A resize can come before StartMatrix has supplied a surface.
    if (m_outCanvas == nullptr) {
        return;
    }
    m_outCanvas->fillBlack(0, 0, windowWidth, windowHeight);
    m_charWidth = 8;
    m_charHeight = 12;
    // The grid follows the size given to StartMatrix; this method's own arguments set only the
    // area blackened.
    m_matrixWidth = m_bitmapWidth / m_charWidth;
    m_matrixHeight = m_bitmapHeight / m_charHeight;
    SeedDrops();
}

void MatrixModel::SeedDrops() {
    m_dropCount = 0;
    // Two drops to a column, until the table is full: 800 pixels make 100 columns and 200 drops.
    // At width 0 the loop never runs, so AddDrop doesn't divide by zero.
    for (std::int32_t i = 0; i < 2 * m_matrixWidth; ++i) {
        AddDrop();
    }
}

void MatrixModel::AddDrop() {
    if (m_dropCount >= kTableSize) {
        return;
    }
    TMatrixDrop& drop = m_drops[static_cast<std::size_t>(m_dropCount)];
    drop.Column = m_dropCount % m_matrixWidth;
    // A grid less than one row high has only row 0 to start from.
    drop.Row = m_matrixHeight > 0 ? m_random.randomBelow(m_matrixHeight) : 0;
    drop.Period = 1 + m_random.randomBelow(3);
    drop.Brightness = m_random.randomBelow(100);
    ++m_dropCount;
}

void MatrixModel::StepMatrix() {
    const auto charCount = static_cast<std::int32_t>(m_matrixChars.size());
    for (std::int32_t i = 0; i < m_dropCount; ++i) {
        TMatrixDrop& drop = m_drops[static_cast<std::size_t>(i)];
        // Drawn on every step, moved or not, so a slow drop changes its character while it stays
        // in a row.
        DrawDropChar(drop,
                     m_matrixChars[static_cast<std::size_t>(m_random.randomBelow(charCount))]);
        if (m_stepCount % drop.Period == 0) {
            ++drop.Row;
            // The head runs past the last whole row, over any partial one, before it starts again
            // at the top with a new speed and shade.
            if (drop.Row > m_matrixHeight + 1) {
                drop.Row = 0;
                drop.Period = 1 + m_random.randomBelow(3);
                drop.Brightness = m_random.randomBelow(100);
            }
        }
    }
    // Wraps like the 32-bit counter it is, after some three years of ticks.
    m_stepCount = static_cast<std::int32_t>(static_cast<std::uint32_t>(m_stepCount) + 1u);
}

void MatrixModel::DrawDropChar(const TMatrixDrop& drop, char c) {
    const std::int32_t x = drop.Column * m_charWidth;

    // The end of the trail; near the top it lies near the bottom, on the previous pass.
    std::int32_t t = drop.Row - kTrailCells;
    if (t < 0) {
        const std::int32_t rows = m_matrixHeight + 1;
        // The remainder of a negative number is negative in C++, so rows is added: with 41 rows,
        // -3 becomes 38.
        t = (t % rows + rows) % rows;
    }
    // Erasing comes first and the head last, so the head survives where the cells coincide on a
    // low grid.
    m_outCanvas->fillBlack(x, t * m_charHeight, x + m_charWidth, t * m_charHeight + m_charHeight);

    if (drop.Row > 0) {
        m_outCanvas->drawChar(x, (drop.Row - 1) * m_charHeight, c, trailColour(drop.Brightness));
    }
    m_outCanvas->drawChar(x, drop.Row * m_charHeight, c, headColour(drop.Brightness));
}

} // namespace tabulon
