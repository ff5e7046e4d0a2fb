/*
 * Paints the still part of the picture into the background surface, back to front: tiles, both
 * panels with their shadows, the squares, coordinates if marked, and the frame. UpdateAllGraphics
 * copies the result and adds pieces and clocks to the copy. The square and tile bitmaps are loaded
 * again on each call, which is how a changed board or tile setting takes effect.
 */
#include "gfx/bitmap_resources.h"
#include "gfx/board_painter.h"
#include "gfx/palette.h"
#include "gfx/pixel_ops.h"

void TBoardPainter::DrawBackGround() {
    const auto squares = BoardSquareBitmaps(Settings.Chessboard);
    LightSquare = LoadBitmapOrEmpty(squares[0]);
    DarkSquare = LoadBitmapOrEmpty(squares[1]);
    BackgroundTile = LoadBitmapOrEmpty(TileBitmap(Settings.BackgroundStyle));
    if (!BackgroundTile.Empty()) {
        // The extra column and row cover the remainder of the division: tiles 100 wide start at 0
        // to 600, and the last reaches past 640.
        for (int i = 0; i <= ClientWidth / BackgroundTile.Width; ++i)
            for (int j = 0; j <= ClientHeight / BackgroundTile.Height; ++j)
                DibXY(BackgroundSurface, i * BackgroundTile.Width, j * BackgroundTile.Height, BackgroundTile,
                      KeyNone, -16 * Settings.BackgroundColour, RampLow(RampGrey), RampHigh(RampGrey));
    }
    DrawPanel(AnalysisPanel, AnalysisBoxArea, Settings.AnalysisBoxColour);
    DrawPanel(MovePanel, MoveBoxArea, Settings.MoveBoxColour);
    DrawBoardSquares();
    if (Marks.Coordinates) DrawCoordinates();
    FrameRect(BackgroundSurface, {BoardLeft - 1, BoardTop - 1, BoardArea.Right + 1, BoardArea.Bottom + 1},
              OutlineIndex);
}

void TBoardPainter::DrawPanel(const TSprite& panel, const TRect& area, int colour) {
    FadeXY(BackgroundSurface, area.Left + ShadowOffset, area.Top + ShadowOffset, panel, KeyNone, ShadowDepth,
           BackgroundLow(), BackgroundHigh());
    DibXY(BackgroundSurface, area.Left, area.Top, panel, KeyNone, 16 * colour, RampLow(RampPanel),
          RampHigh(RampPanel));
}

// Each cell casts the shadow of a whole square; neighbours abut, so only the strip right of and below
// the board stays visible once the squares cover the rest.
void TBoardPainter::DrawBoardSquares() {
    // All shadows go first: in a single pass the shadow of rank 2 would fall on the rank 1 square
    // already drawn below it.
    for (int file = 1; file <= 8; ++file)
        for (int rank = 1; rank <= 8; ++rank) {
            const TPoint cell = CellOfFileRank(file, rank, false);
            FadeXY(BackgroundSurface, cell.X + ShadowOffset, cell.Y + ShadowOffset, LightSquare, KeyNone,
                   ShadowDepth, BackgroundLow(), BackgroundHigh());
        }
    for (int file = 1; file <= 8; ++file)
        for (int rank = 1; rank <= 8; ++rank) {
            const TPoint cell = CellOfFileRank(file, rank, false);
            DibXY(BackgroundSurface, cell.X, cell.Y, IsLightCell(cell) ? LightSquare : DarkSquare, KeyNone, 0,
                  0, 0);
        }
}
