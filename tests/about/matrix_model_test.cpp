/*
 * Checks the model of falling characters by the drawing calls it makes, in order, and by the
 * random numbers it asks for. StartMatrix takes the surface and the window size, clears the window
 * and fills the drop table; StepMatrix then draws the drops and moves those that are due, on the
 * surface given earlier. Cells are 8 by 12 pixels, so a window of 16 by 120 makes 2 columns of 10
 * rows. Where exact results matter the numbers come from a script, which must list them in the
 * order the model draws them; elsewhere a seeded generator is enough.
 */
#include "about/matrix_model.h"
#include "tests/support/fakes.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <variant>
#include <vector>

namespace tabulon {

// Stays outside the unnamed namespace: googletest finds PrintTo by argument-dependent lookup,
// which searches the namespace of MatrixColour but not an unnamed one inside it.
void PrintTo(const MatrixColour& colour, std::ostream* out) {
    *out << "rgb(" << colour.red << ", " << colour.green << ", " << colour.blue << ")";
}

namespace {

using test::ScriptedRandom;
using test::SeededRandom;

struct Fill {
    int left, top, right, bottom;
    friend bool operator==(const Fill&, const Fill&) = default;
};
struct Glyph {
    int x, y;
    char c;
    MatrixColour colour;
    friend bool operator==(const Glyph&, const Glyph&) = default;
};
using Op = std::variant<Fill, Glyph>;

void PrintTo(const Fill& fill, std::ostream* out) {
    *out << "fill(" << fill.left << ", " << fill.top << ", " << fill.right << ", " << fill.bottom
         << ")";
}

void PrintTo(const Glyph& glyph, std::ostream* out) {
    *out << "'" << glyph.c << "' at (" << glyph.x << ", " << glyph.y << ") in ";
    PrintTo(glyph.colour, out);
}

// Keeps fills and glyphs in one list because their order is part of what is checked: a fill that
// came after a glyph could wipe it out.
class RecordingSurface final : public MatrixSurface {
public:
    void fillBlack(int left, int top, int right, int bottom) override {
        ops.emplace_back(Fill{left, top, right, bottom});
    }
    void drawChar(int x, int y, char c, MatrixColour colour) override {
        ops.emplace_back(Glyph{x, y, c, colour});
    }
    // Hands over the calls made since the last take and leaves the list empty, so a check can look
    // at one step alone.
    std::vector<Op> take() { return std::exchange(ops, {}); }
    std::vector<Op> ops;
};

std::vector<std::int32_t> rows(const MatrixModel& model) {
    std::vector<std::int32_t> result;
    for (std::int32_t i = 0; i < model.DropCount(); ++i) {
        result.push_back(model.drop(i).Row);
    }
    return result;
}

TEST(MatrixColours, HeadIsBrightGreenAndTrailAThirdOfIt) {
    struct Row {
        std::int32_t brightness;
        MatrixColour head;
        MatrixColour trail;
    };
    const Row table[] = {
        {0, {0, 0, 0}, {0, 0, 0}},
        {10, {14, 25, 9}, {4, 8, 3}},
        {50, {74, 127, 49}, {24, 42, 16}},
        {99, {148, 252, 98}, {49, 84, 32}},
    };
    // The trail is each channel of the head divided by three with the fraction dropped, for
    // example 127 / 3 = 42 and 98 / 3 = 32.
    for (const Row& row : table) {
        EXPECT_EQ(headColour(row.brightness), row.head) << "brightness " << row.brightness;
        EXPECT_EQ(trailColour(row.brightness), row.trail) << "brightness " << row.brightness;
    }
}

// Two columns of ten rows: four drops with their own rows, speeds and brightness, followed
// through three steps.
TEST(MatrixModel, EachStepDrawsEveryDropWhereItStandsThenMovesTheOnesWhoseTurnItIs) {
    // For each drop the model draws a row, a speed and a brightness, with the bounds 10, 3 and 100
    // checked below; a speed of n means a move every n + 1 steps. Drops are dealt across the
    // columns in passes, so drop 2 is back in column 0. In a step each drop draws one number,
    // which serves both its trail and its head.
    ScriptedRandom random({
        3, 0,  99,    // drop 0: column 0, row 3, every step, brightest
        0, 1,  50,    // drop 1: column 1, row 0, every second step
        5, 2,  10,    // drop 2: column 0, row 5, every third step
        9, 0,  0,     // drop 3: column 1, row 9, every step, black
        1, 0,  2,  1, // step 0: the characters
        0, 0,  0,  0, // step 1
        2, 1,  0,  1, // step 2, then drop 3 starts again at the top:
        1, 77,        //   every second step, brightness 77
    });
    RecordingSurface surface;
    MatrixModel model(random);

    model.StartMatrix(surface, 16, 120);
    EXPECT_EQ(model.matrixWidth(), 2);
    EXPECT_EQ(model.matrixHeight(), 10);
    EXPECT_EQ(model.DropCount(), 4);
    EXPECT_EQ(model.drop(2), (TMatrixDrop{0, 5, 3, 10}));
    EXPECT_EQ(surface.take(), (std::vector<Op>{Fill{0, 0, 16, 120}}));
    EXPECT_EQ(random.bounds,
              (std::vector<std::int32_t>{10, 3, 100, 10, 3, 100, 10, 3, 100, 10, 3, 100}));

    model.StepMatrix();
    // Each drop erases one cell, then draws its trail one row up, then its head. Drop 0 stands at
    // row 3: 3 - 40 = -37, and adding 4 times 11 gives 7, so its erased cell starts at pixel 7 *
    // 12 = 84.
    const std::vector<Op> firstStep{
        // The erased cell lies 40 rows up, wrapped round the 11 rows 0..10.
        Fill{0, 84, 8, 96},
        Glyph{0, 24, 'e', trailColour(99)},
        Glyph{0, 36, 'e', headColour(99)},
        // Row 0 has no cell above it for a trail.
        Fill{8, 48, 16, 60},
        Glyph{8, 0, 'q', headColour(50)},
        Fill{0, 108, 8, 120},
        Glyph{0, 48, 'q', trailColour(10)},
        Glyph{0, 60, 'q', headColour(10)},
        Fill{8, 24, 16, 36},
        Glyph{8, 96, 'e', MatrixColour{}},
        Glyph{8, 108, 'e', MatrixColour{}},
    };
    EXPECT_EQ(surface.take(), firstStep);
    // Step 0 is a multiple of every interval, so all four drops move.
    EXPECT_EQ(rows(model), (std::vector<std::int32_t>{4, 1, 6, 10}));

    model.StepMatrix();
    EXPECT_EQ(rows(model), (std::vector<std::int32_t>{5, 1, 6, 11}))
        << "step 1: only the drops moving every step move; row 11 lies below the grid";
    // Throws away the calls of step 1, so that the next take holds step 2 alone.
    surface.take();

    model.StepMatrix();
    EXPECT_EQ(rows(model), (std::vector<std::int32_t>{6, 2, 6, 0}));
    EXPECT_EQ(model.drop(3), (TMatrixDrop{1, 0, 2, 77})) << "the drop restarts in its column";
    const std::vector<Op> thirdStep = surface.take();
    // Four drops with three calls each. The first step had only 11 because drop 1 stood at row 0
    // and had no trail.
    ASSERT_EQ(thirdStep.size(), 12u);
    // Drop 3 stands at row 11: 11 - 40 = -29, and adding 3 times 11 gives row 4, which starts at
    // pixel 48.
    EXPECT_EQ(thirdStep[9], Op(Fill{8, 48, 16, 60}));
    EXPECT_EQ(thirdStep[11], Op(Glyph{8, 132, 'e', MatrixColour{}}))
        << "it drew at row 11 before it started again";
    EXPECT_EQ(model.StepCount(), 3);
    // With nothing left over, the model drew exactly as many numbers as the script foresees.
    EXPECT_EQ(random.remaining(), 0u);
}

TEST(MatrixModel, TheErasedCellWrapsRoundTheGridAsOftenAsNeeded) {
    struct Row {
        std::int32_t windowHeight;
        std::int32_t row;
        std::int32_t erasedRow;
    };
    // The wrap goes round one row more than the grid has. A window of 24 has 2 rows and wraps
    // round 3, so row 0 gives -40 + 42 = 2; a window of 600 wraps round 51, so row 39 gives -1 +
    // 51 = 50.
    const Row table[] = {
        {11, 0, 0}, // no whole row: every erase hits row 0
        {12, 0, 0},    {24, 0, 2},    {24, 1, 0},   {120, 0, 4},  {120, 9, 2},
        {600, 10, 21}, {600, 39, 50}, {600, 40, 0}, {600, 45, 5},
    };
    for (const Row& row : table) {
        std::vector<std::int32_t> script;
        for (int drop = 0; drop < 2; ++drop) {
            // Without a whole row the model asks for no row number. A surplus entry here would
            // shift the numbers after it to the wrong use.
            if (row.windowHeight >= 12) {
                script.push_back(row.row);
            }
            script.insert(script.end(), {0, 50});
        }
        // One character for each of the two drops in the single column.
        script.insert(script.end(), {0, 0});
        ScriptedRandom random(script);
        RecordingSurface surface;
        MatrixModel model(random);
        model.StartMatrix(surface, 8, row.windowHeight);
        surface.take();
        model.StepMatrix();
        const std::vector<Op> ops = surface.take();
        // Ends the test on an empty list, because calling front() on one is undefined.
        ASSERT_FALSE(ops.empty());
        const int top = row.erasedRow * 12;
        EXPECT_EQ(ops.front(), Op(Fill{0, top, 8, top + 12}))
            << "window " << row.windowHeight << " high, row " << row.row;
    }
}

TEST(MatrixModel, AGridWithoutAWholeRowMovesItsDropsBetweenRowsZeroAndOne) {
    std::vector<std::int32_t> script;
    for (int drop = 0; drop < 4; ++drop) {
        script.insert(script.end(), {0, 60}); // no row is drawn: it can only be 0
    }
    for (int step = 0; step < 6; ++step) {
        for (int drop = 0; drop < 4; ++drop) {
            script.push_back(1);
            // In an even step a drop goes from row 0 to 1. In the odd step after it the drop
            // starts again at 0, drawing a new speed and brightness right after its own character
            // and before the next drop's.
            if (step % 2 == 1) {
                script.insert(script.end(), {0, 60});
            }
        }
    }
    ScriptedRandom random(script);
    RecordingSurface surface;
    MatrixModel model(random);
    model.StartMatrix(surface, 16, 11);
    EXPECT_EQ(model.matrixHeight(), 0);
    EXPECT_EQ(rows(model), (std::vector<std::int32_t>{0, 0, 0, 0}));
    EXPECT_EQ(random.bounds, (std::vector<std::int32_t>{3, 100, 3, 100, 3, 100, 3, 100}));
    surface.take();

    for (int step = 0; step < 6; ++step) {
        model.StepMatrix();
        const std::vector<std::int32_t> expected(4, step % 2 == 0 ? 1 : 0);
        EXPECT_EQ(rows(model), expected) << "after step " << step;
    }
    // Nothing was taken between the steps, so this covers all six. The wrap goes round a single
    // row, which keeps each erase at pixel 0, and a drop at row 1 puts the lowest glyph at 12.
    for (const Op& op : surface.ops) {
        if (const auto* fill = std::get_if<Fill>(&op)) {
            EXPECT_EQ(fill->top, 0);
        } else {
            EXPECT_LE(std::get<Glyph>(op).y, 12);
        }
    }
    EXPECT_EQ(random.remaining(), 0u);
}

TEST(MatrixModel, AWindowNarrowerThanOneCellHasNoDropsAndDrawsNothing) {
    // The script is empty because a grid without columns must not ask for a random number.
    ScriptedRandom random({});
    RecordingSurface surface;
    MatrixModel model(random);
    model.StartMatrix(surface, 7, 300);
    EXPECT_EQ(model.matrixWidth(), 0);
    EXPECT_EQ(model.DropCount(), 0);
    surface.take();
    model.StepMatrix();
    model.StepMatrix();
    EXPECT_TRUE(surface.ops.empty());
    EXPECT_EQ(model.StepCount(), 2);
    EXPECT_TRUE(random.bounds.empty());
}

TEST(MatrixModel, TheDropTableStopsAtFiveThousandEntries) {
    struct Row {
        std::int32_t windowWidth;
        std::int32_t columns;
        std::int32_t twoDropColumns; // columns 0.. with two drops
        std::int32_t oneDropColumns; // the columns after them with one
    };
    // The first pass gives each column one drop and the second pass another, until the table is
    // full. With 2501 columns the second pass has 5000 - 2501 = 2499 entries left; with 5003 the
    // first pass already uses up the table and the last three columns stay empty.
    const Row table[] = {
        {20008, 2501, 2499, 2},
        {8 * 5003, 5003, 0, 5000},
    };
    for (const Row& row : table) {
        SeededRandom random(11);
        RecordingSurface surface;
        MatrixModel model(random);
        model.StartMatrix(surface, row.windowWidth, 374);
        EXPECT_EQ(model.matrixWidth(), row.columns);
        EXPECT_EQ(model.DropCount(), MatrixModel::kTableSize);
        std::map<std::int32_t, int> perColumn;
        for (std::int32_t i = 0; i < model.DropCount(); ++i) {
            ++perColumn[model.drop(i).Column];
        }
        for (std::int32_t column = 0; column < row.columns; ++column) {
            const int expected = column < row.twoDropColumns                        ? 2
                                 : column < row.twoDropColumns + row.oneDropColumns ? 1
                                                                                    : 0;
            // A column without a drop reads as 0, since the map adds a missing key with a zero
            // count. The assertion stops at the first wrong column instead of reporting thousands.
            ASSERT_EQ(perColumn[column], expected)
                << "column " << column << " of a window " << row.windowWidth << " wide";
        }
        surface.take();
        model.StepMatrix();
        for (const Op& op : surface.ops) {
            if (const auto* glyph = std::get_if<Glyph>(&op)) {
                ASSERT_LT(glyph->x, (row.twoDropColumns + row.oneDropColumns) * 8);
            }
        }
        // There is one erase for each drop, so this count shows that the whole table is stepped.
        EXPECT_EQ(std::count_if(surface.ops.begin(), surface.ops.end(),
                                [](const Op& op) { return std::holds_alternative<Fill>(op); }),
                  MatrixModel::kTableSize);
    }
}

TEST(MatrixModel, AResizeRebuildsTheDropsForTheStartSizeAndKeepsCounting) {
    SeededRandom random(5);
    RecordingSurface surface;
    MatrixModel model(random);
    model.StartMatrix(surface, 452, 397);
    EXPECT_EQ(model.matrixWidth(), 56);
    EXPECT_EQ(model.matrixHeight(), 33);
    for (int step = 0; step < 3; ++step) {
        model.StepMatrix();
    }
    surface.take();

    // The new size decides only how much is cleared; the drops are rebuilt for the grid of 452 / 8
    // = 56 columns, two to a column. Taking a new grid and setting the step count back to 0 needs
    // the StartMatrix call further down.
    model.InitMatrix(600, 500);
    EXPECT_EQ(surface.ops.front(), Op(Fill{0, 0, 600, 500})) << "the whole window is cleared";
    EXPECT_EQ(model.StepCount(), 3);
    EXPECT_EQ(model.matrixWidth(), 56) << "the grid keeps the size StartMatrix took";
    EXPECT_EQ(model.DropCount(), 112);

    model.StartMatrix(surface, 800, 600);
    EXPECT_EQ(model.StepCount(), 0);
    EXPECT_EQ(model.matrixWidth(), 100);
    EXPECT_EQ(model.DropCount(), 200);
}

} // namespace
} // namespace tabulon
