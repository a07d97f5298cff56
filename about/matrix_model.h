#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tabulon {

class RandomSource;

struct MatrixColour {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const MatrixColour&, const MatrixColour&) = default;
};

// Where the falling characters are drawn, in pixels of the window's client area. Whatever lies
// outside the area is clipped by the surface.
class MatrixSurface {
public:
    virtual ~MatrixSurface() = default;
    // Fills the rectangle from (left, top) to (right, bottom), right and bottom excluded, with
    // black.
    virtual void fillBlack(int left, int top, int right, int bottom) = 0;
    // Draws one character opaque on black, in a font whose cell is 12 pixels high, with the
    // cell's top left corner at (x, y).
    virtual void drawChar(int x, int y, char c, MatrixColour colour) = 0;
};

// One falling column of characters.
struct TMatrixDrop {
    std::int32_t Column = 0;
    // Row of the head, 0..matrixHeight + 1.
    std::int32_t Row = 0;
    // The drop moves one row down on the steps whose number is a multiple of this, 1..3.
    std::int32_t Period = 1;
    // 0..99; sets the colours of head and trail.
    std::int32_t Brightness = 0;
    friend bool operator==(const TMatrixDrop&, const TMatrixDrop&) = default;
};

// The colours of a drop's head and of the cell above it.
MatrixColour headColour(std::int32_t brightness);
MatrixColour trailColour(std::int32_t brightness);

// The About window's falling characters: a grid of 8 x 12 pixel cells and a table of drops,
// two per column, each drawing a bright head and a dim trail and erasing the cell 40 rows above
// its head. StepMatrix is one tick of the window's 50 ms timer.
class MatrixModel {
public:
    static constexpr std::int32_t kTableSize = 5000;
    static constexpr std::int32_t kTrailCells = 40;

    explicit MatrixModel(RandomSource& random);

    // Restarts from scratch on `canvas`, which must outlive the model or the next StartMatrix:
    // step count 0, black window, a grid for the window's outer size, new drops.
    void StartMatrix(MatrixSurface& canvas, std::int32_t outerWidth, std::int32_t outerHeight);
    // Clears the window (its current size) and rebuilds grid and drops for the size taken by
    // the last StartMatrix. The step count goes on.
    void InitMatrix(std::int32_t windowWidth, std::int32_t windowHeight);
    // One step: every drop draws at its row, then the drops whose period has come move down.
    void StepMatrix();

    std::int32_t matrixWidth() const { return m_matrixWidth; }
    std::int32_t matrixHeight() const { return m_matrixHeight; }
    std::int32_t charWidth() const { return m_charWidth; }
    std::int32_t charHeight() const { return m_charHeight; }
    std::int32_t DropCount() const { return m_dropCount; }
    std::int32_t StepCount() const { return m_stepCount; }
    const TMatrixDrop& drop(std::int32_t index) const;

private:
    void SeedDrops();
    void AddDrop();
    void DrawDropChar(const TMatrixDrop& drop, char c);

    RandomSource& m_random;
    MatrixSurface* m_outCanvas = nullptr;
    std::string m_matrixChars;
    std::int32_t m_bitmapWidth = 0;
    std::int32_t m_bitmapHeight = 0;
    std::int32_t m_charWidth = 8;
    std::int32_t m_charHeight = 12;
    std::int32_t m_matrixWidth = 0;
    std::int32_t m_matrixHeight = 0;
    std::vector<TMatrixDrop> m_drops;
    std::int32_t m_dropCount = 0;
    std::int32_t m_stepCount = 0;
};

} // namespace tabulon
