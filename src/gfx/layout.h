#pragma once
#include "gfx/surface.h"
#include "gfx/window_layout.h"

// Where things sit in the 640 x 416 client area; the board and the panels are placed in app/window_layout.h,
// where the mouse input finds them too.
constexpr int ClientWidth = 640;
constexpr int ClientHeight = 416;
constexpr int ShadowOffset = 8;
constexpr int ShadowDepth = 6;
constexpr int ClockDigitWidth = 16;
constexpr int ClockDigitHeight = 27;
constexpr int GlyphWidth = 12;
constexpr int GlyphShadowOffset = 2;

constexpr TRect ClockArea{BoardLeft, BoardTop + BoardSpan + 15, BoardLeft + BoardSpan + 8,
                          BoardTop + BoardSpan + 15 + ClockDigitHeight + 8};
constexpr TRect ClientArea{0, 0, ClientWidth, ClientHeight};

struct TPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const TPoint&) const = default;
};

// Top-left corner of the cell that shows file f, rank r (1..8); seen from Black's side when inverted.
constexpr TPoint CellOfFileRank(int file, int rank, bool invert) {
    if (invert) {
        file = 9 - file;
        rank = 9 - rank;
    }
    return {BoardLeft + (file - 1) * SquareSize, BoardTop + (8 - rank) * SquareSize};
}
constexpr TPoint CellOfSquare(int square, bool invert) {
    return CellOfFileRank(square / 10, square % 10, invert);
}

// Light squares sit where the column and row of the cell, counted from the top-left, add up to an even sum.
constexpr bool IsLightCell(TPoint cell) {
    return ((cell.X - BoardLeft) / SquareSize + (cell.Y - BoardTop) / SquareSize) % 2 == 0;
}
