#include "game/move.h"
#include "gfx/board_painter.h"
#include "gfx/coordinate_font.h"
#include "gfx/palette.h"
#include "gfx/pixel_ops.h"

#include <algorithm>

namespace {

// Each board's squares are drawn in a ramp of their own; the last move's squares take the same shades
// from a ramp that stands apart from both squares of that board.
int LastMoveRamp(int chessboard) {
    return chessboard == 1 ? RampBlue : RampOlive;
}

int RampOf(const TSprite& square) {
    return square.Empty() ? -1 : square.Pixels.front() / RampSize * RampSize;
}

// The colour most of the sprite shows.
uint8_t MostUsedIndex(const TSprite& sprite) {
    std::array<int, 256> uses{};
    for (uint8_t p : sprite.Pixels) ++uses[p];
    return static_cast<uint8_t>(std::max_element(uses.begin(), uses.end()) - uses.begin());
}

// The labels sit just inside the selection mark's rings, clear of every piece of the three sets.
constexpr int SelectionRings = 4;
// The brightest yellow of the olive ramp.
constexpr uint8_t SelectionBright = RampOlive + 13;
constexpr int LabelInset = SelectionRings;

} // namespace

// Files along the bottom edge, in the squares' bottom-right corners, and ranks along the left edge, in
// their top-left corners, as seen from the side at the bottom. Each label takes the colour of the
// other kind of square, so it reads on both.
void TBoardPainter::DrawCoordinates() {
    const bool invert = Settings.InvertBoard != 0;
    const uint8_t onLight = MostUsedIndex(DarkSquare), onDark = MostUsedIndex(LightSquare);
    for (int column = 0; column < 8; ++column) {
        const int file = invert ? 8 - column : column + 1;
        const TPoint cell = CellOfFileRank(file, invert ? 8 : 1, invert);
        DrawLabel(BackgroundSurface, cell.X + SquareSize - LabelInset - LabelWidth,
                  cell.Y + SquareSize - LabelInset - LabelHeight, static_cast<char>('a' + file - 1),
                  IsLightCell(cell) ? onLight : onDark);
    }
    for (int row = 0; row < 8; ++row) {
        const int rank = invert ? row + 1 : 8 - row;
        const TPoint cell = CellOfFileRank(invert ? 8 : 1, rank, invert);
        DrawLabel(BackgroundSurface, cell.X + LabelInset, cell.Y + LabelInset, static_cast<char>('0' + rank),
                  IsLightCell(cell) ? onLight : onDark);
    }
}

// The two squares take the shades of another ramp; a coordinate on them is drawn in the other square's
// ramp and keeps its colour.
void TBoardPainter::DrawLastMove(const TViewState& view) {
    const int tint = LastMoveRamp(Settings.Chessboard);
    for (int square : {view.LastMoveFrom, view.LastMoveTo}) TintSquare(square, tint);
}

// The hint's two squares as the last move's, in green: apart from the squares of every board and from
// the last move's tints.
void TBoardPainter::DrawHint(const TViewState& view) {
    for (int square : {view.HintFrom, view.HintTo}) TintSquare(square, RampGreen);
}

void TBoardPainter::TintSquare(int square, int tint) {
    if (!IsOnBoard(square)) return;
    const TPoint cell = CellOfSquare(square, Settings.InvertBoard != 0);
    const int ramp = RampOf(SquareSprite(cell));
    if (ramp < 0 || ramp == tint) return;
    ShiftArea(CompositionSurface, {cell.X, cell.Y, cell.X + SquareSize, cell.Y + SquareSize}, tint - ramp,
              ramp, ramp + RampSize - 1);
}

// A bright yellow band edged in black: one or the other stands out on any square of any board.
void TBoardPainter::DrawBrightSelectionMark(TPoint cell) {
    for (int ring = 0; ring < SelectionRings; ++ring) {
        const bool edge = ring == 0 || ring == SelectionRings - 1;
        const uint8_t colour = edge ? OutlineIndex : SelectionBright;
        FrameRect(CompositionSurface,
                  {cell.X + ring, cell.Y + ring, cell.X + SquareSize - ring, cell.Y + SquareSize - ring},
                  colour);
    }
}
