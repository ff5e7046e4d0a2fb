#pragma once

// Where the board and the two panels sit in the 640 x 416 client area, in picture pixels. The drawing
// paints them there and the mouse finds them there.

// A rectangle with exclusive right and bottom edges.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    // The edges' first row and column count as inside, their last ones (Right, Bottom) do not.
    constexpr bool Contains(int x, int y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
    // Off every edge, the first row and column as well.
    constexpr bool StrictlyContains(int x, int y) const {
        return x > Left && x < Right && y > Top && y < Bottom;
    }
    bool operator==(const TRect&) const = default;
};

constexpr int SquareSize = 44;
constexpr int BoardLeft = 10;
constexpr int BoardTop = 10;
constexpr int BoardSpan = 8 * SquareSize;

constexpr TRect BoardArea{BoardLeft, BoardTop, BoardLeft + BoardSpan, BoardTop + BoardSpan};
constexpr TRect AnalysisBoxArea{BoardLeft + BoardSpan + 50, BoardTop, BoardLeft + BoardSpan + 50 + 180,
                                BoardTop + 226};
constexpr TRect MoveBoxArea{AnalysisBoxArea.Left, AnalysisBoxArea.Bottom + 15, AnalysisBoxArea.Right,
                            AnalysisBoxArea.Bottom + 15 + 111};
