/*
 * Pins the fixed window geometry and the mapping from square numbers to screen cells, on which the
 * drawing positions rest.
 */
#include "gfx/layout.h"

#include <gtest/gtest.h>

namespace {

TEST(Layout, AreasOfTheWindow) {
    EXPECT_EQ(BoardArea, (TRect{10, 10, 362, 362}));
    EXPECT_EQ(AnalysisBoxArea, (TRect{412, 10, 592, 236}));
    EXPECT_EQ(MoveBoxArea, (TRect{412, 251, 592, 362}));
    EXPECT_EQ(ClockArea, (TRect{10, 377, 370, 412}));
}

TEST(Layout, SquareToScreen) {
    struct Case {
        int Square;
        bool Invert;
        TPoint Cell;
    };
    // A square is ten times its file plus its rank, and cells are 44 pixels wide. Square 52 lies
    // at 10 + 4 * 44 = 186 across and 10 + 6 * 44 = 274 down.
    for (const Case& c : {Case{18, false, {10, 10}}, Case{11, false, {10, 318}}, Case{88, false, {318, 10}},
                          Case{52, false, {186, 274}}, Case{81, true, {10, 10}}, Case{18, true, {318, 318}},
                          Case{11, true, {318, 10}}}) {
        EXPECT_EQ(CellOfSquare(c.Square, c.Invert), c.Cell) << c.Square << (c.Invert ? " inverted" : "");
    }
}

// Inverting turns column and row into 7 minus themselves, which keeps the parity of their sum.
TEST(Layout, LightSquaresAtEvenCellSums) {
    EXPECT_TRUE(IsLightCell(CellOfSquare(18, false)));  // a8
    EXPECT_FALSE(IsLightCell(CellOfSquare(11, false))); // a1 is dark
    EXPECT_TRUE(IsLightCell(CellOfSquare(81, false)));  // h1 is light
    // Seen from Black's side the colours under each square stay the same.
    for (int square : {11, 45, 81, 88})
        EXPECT_EQ(IsLightCell(CellOfSquare(square, true)), IsLightCell(CellOfSquare(square, false)))
            << square;
}

} // namespace
