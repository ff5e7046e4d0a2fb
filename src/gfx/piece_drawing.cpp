/*
 * Draws what lies over the board background, and the move box, on the composition surface.
 * DrawPieces sets the order, and later layers cover earlier ones, so the selection mark ends up on
 * top of the piece. The helpers read the current Settings and Marks, so those must be up to date
 * before the call.
 */
#include "game/move.h"
#include "gfx/bitmap_resources.h"
#include "gfx/board_painter.h"
#include "gfx/palette.h"
#include "gfx/panel_text.h"
#include "gfx/pixel_ops.h"

void TBoardPainter::DrawPieces(const TViewState& view) {
    if (Marks.LastMove) DrawLastMove(view);
    DrawHint(view);
    DrawPieceSprites(view);
    DrawSelectionMark(view.Selected);
    if (Settings.ShowAnalysis) DrawCurrentSearchPath(view.Analysis);
    DrawMoveBox(view.Moves);
}

void TBoardPainter::DrawPieceSprites(const TViewState& view) {
    for (int file = 1; file <= 8; ++file)
        for (int rank = 1; rank <= 8; ++rank) {
            // The file is the tens digit, so e4 is cell 54.
            const int code = view.Squares[file * 10 + rank];
            const TPoint cell = CellOfFileRank(file, rank, Settings.InvertBoard != 0);
            // Only pixels 224 to 238 take the piece's shift; its other colours are drawn as
            // stored.
            DibXY(CompositionSurface, cell.X, cell.Y, PieceSprite(code), KeyFirstPixel, PieceShift(code),
                  RampLow(RampGrey), RampHigh(RampGrey));
        }
}

void TBoardPainter::DrawSelectionMark(int square) {
    if (!IsOnBoard(square)) return;
    const TPoint cell = CellOfSquare(square, Settings.InvertBoard != 0);
    if (Marks.BrightSelection) {
        DrawBrightSelectionMark(cell);
        return;
    }
    // Two nested one-pixel frames make a border two pixels thick, wholly inside the square.
    const TRect edge{cell.X, cell.Y, cell.X + SquareSize, cell.Y + SquareSize};
    FrameRect(CompositionSurface, edge, FieldColourIndex);
    FrameRect(CompositionSurface, {edge.Left + 1, edge.Top + 1, edge.Right - 1, edge.Bottom - 1},
              FieldColourIndex);
}

// The move number, then up to three rows of two half-moves, White's on the left.
void TBoardPainter::DrawMoveBox(const TMoveBoxView& moves) {
    const int shift = 16 * Settings.MoveBoxTextColour;
    const int v = moves.LastMoveMade;
    // Half-moves round up to full moves: 5 and 6 both show 3.
    DrawNumber(MoveBoxArea.Left + 50, MoveBoxArea.Top + 6, v / 2 + v % 2, PanelLow(Settings.MoveBoxColour),
               PanelHigh(Settings.MoveBoxColour), shift);
    const int first = FirstShownMove(v, moves.BlackBegan);
    bool right = FirstShownInRightColumn(v, moves.BlackBegan);
    int row = 0;
    // Texts[0] belongs to half-move first, not to half-move 1, so the two counters advance
    // together.
    for (int half = first, at = 0; half <= v && at < static_cast<int>(moves.Texts.size()); ++half, ++at) {
        const std::string text = CutMoveText(moves.Texts[at]);
        for (size_t k = 0; k < text.size(); ++k) {
            // The first character starts at x = 10 in the left column and 99 in the right.
            const int x = 12 * (static_cast<int>(k) + 1) + (right ? 87 : -2);
            DrawMoveNumber(x, 38 + 19 * row, GlyphNumber(text[k]), shift);
        }
        // A row ends only after its right-hand move, so a game Black began leaves the first left
        // cell blank.
        if (right) ++row;
        right = !right;
    }
}
