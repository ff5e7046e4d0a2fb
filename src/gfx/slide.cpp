#include "game/move.h"
#include "gfx/board_painter.h"
#include "gfx/palette.h"
#include "gfx/pixel_ops.h"

#include <cstdlib>

namespace {

int Sign(int v) {
    return (v > 0) - (v < 0);
}

} // namespace

void TBoardPainter::SlidePiece(const TViewState& view, int from, int to, const TFramePresenter& present) {
    // A move naming a square off the board has no path to draw.
    if (!Settings.PieceSlide || !IsOnBoard(from) || !IsOnBoard(to)) return;
    int d = from % 10, e = from / 10, l = to % 10, m = to / 10;
    if (Settings.InvertBoard) {
        d = 9 - d;
        e = 9 - e;
        l = 9 - l;
        m = 9 - m;
    }
    const TPoint start{BoardLeft + (e - 1) * SquareSize, BoardTop + (8 - d) * SquareSize};
    // The bare square as the background holds it, with its coordinate if it has one.
    CopyArea(BackgroundSurface, CompositionSurface,
             {start.X, start.Y, start.X + SquareSize, start.Y + SquareSize});
    const int code = view.Squares[from];
    const TSprite& moving = PieceSprite(code);
    const int shift = PieceShift(code);
    const int up = -Sign(l - d), across = Sign(m - e);
    const int rankSteps = std::abs(l - d) * SquareSize, fileSteps = std::abs(m - e) * SquareSize;
    if (e == m)
        Slide(moving, shift, rankSteps, start, {0, up}, present);
    else if (d == l)
        Slide(moving, shift, fileSteps, start, {across, 0}, present);
    else if (code % 100 != 2)
        Slide(moving, shift, rankSteps, start, {across, up}, present);
    else {
        // A knight goes along the rank direction first, then turns.
        Slide(moving, shift, rankSteps, start, {0, up}, present);
        Slide(moving, shift, fileSteps, {start.X, start.Y + up * rankSteps}, {across, 0}, present);
    }
}

// One frame a pixel: save what lies under the piece, draw it, show the area, put the background back.
void TBoardPainter::Slide(const TSprite& sprite, int shift, int steps, TPoint start, TPoint step,
                          const TFramePresenter& present) {
    TSprite under(SquareSize, SquareSize);
    for (int i = 0; i <= steps; ++i) {
        const int x = start.X + i * step.X, y = start.Y + i * step.Y;
        GrabSprite(CompositionSurface, x, y, under);
        DibXY(CompositionSurface, x, y, sprite, KeyFirstPixel, shift, RampLow(RampGrey), RampHigh(RampGrey));
        if (present) present(CompositionSurface, {x - 1, y - 1, x + SquareSize + 1, y + SquareSize + 1});
        DibXY(CompositionSurface, x, y, under, KeyNone, 0, 0, 0);
    }
}
