#include "game/move.h"
#include "gfx/coordinate_font.h"
#include "gfx/pixel_ops.h"
#include "painter_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// A knight has come from g1 to f3; the pawn on e2 is picked.
TViewState MarkedView() {
    TViewState view = EmptyView();
    view.Squares[63] = 2;
    view.Squares[52] = 1;
    view.Squares[58] = 106;
    view.LastMoveFrom = 71;
    view.LastMoveTo = 63;
    view.Selected = 52;
    return view;
}

struct TBoardCase {
    int Chessboard;
    bool Invert;
    std::string Name() const { return "board " + std::to_string(Chessboard) + (Invert ? " inverted" : ""); }
};
const TBoardCase BoardCases[] = {{0, false}, {0, true}, {1, false}, {1, true}, {2, false}, {2, true}};

TBoardPainter PaintedWith(const TBoardCase& c, TBoardMarks marks, const TViewState& view) {
    TDisplaySettings settings;
    settings.Chessboard = c.Chessboard;
    settings.InvertBoard = c.Invert;
    TBoardPainter painter(settings);
    painter.Marks = marks;
    painter.UpdateAllGraphics(view, true);
    return painter;
}

TRect CellArea(TPoint cell) {
    return {cell.X, cell.Y, cell.X + SquareSize, cell.Y + SquareSize};
}

const TSprite& SquareSpriteAt(const TBoardCase& c, TPoint cell, TSprite& light, TSprite& dark) {
    light = Bitmap(BoardSquareBitmaps(c.Chessboard)[0]);
    dark = Bitmap(BoardSquareBitmaps(c.Chessboard)[1]);
    return IsLightCell(cell) ? light : dark;
}

uint8_t MostUsed(const TSprite& sprite) {
    std::array<int, 256> uses{};
    for (uint8_t p : sprite.Pixels) ++uses[p];
    return static_cast<uint8_t>(std::max_element(uses.begin(), uses.end()) - uses.begin());
}

double Luminance(const TColourTable& palette, int index) {
    const TRgb c = PaletteColour(palette, index);
    return 0.299 * c.Red + 0.587 * c.Green + 0.114 * c.Blue;
}

// FNV-1a over the visible rows of the composition surface.
uint64_t PictureHash(const TSurface& surface) {
    uint64_t hash = 1469598103934665603ull;
    for (int y = 0; y < ClientHeight; ++y)
        for (int x = 0; x < ClientWidth; ++x) hash = (hash ^ surface.At(x, y)) * 1099511628211ull;
    return hash;
}

} // namespace

// With every mark off, the board is drawn as it always was: the last move leaves no trace, the squares are
// bare, and the selection is the field-coloured double frame. The hashes are of pictures drawn before the
// marks existed.
TEST(BoardMarks, AllOffDrawsTheClassicPicture) {
    const uint64_t classic[] = {0xef3b3ee220d1f661ull, 0x21761e150bc01115ull, 0x5f14dbbb6cd95ae2ull,
                                0xd51c49a105fc06faull, 0x95dbd5599b1ebbefull, 0x3702df014678a557ull};
    for (size_t i = 0; i < std::size(BoardCases); ++i) {
        const TBoardCase& c = BoardCases[i];
        const TBoardPainter painter = PaintedWith(c, NoBoardMarks, MarkedView());
        TViewState unmarked = MarkedView();
        unmarked.LastMoveFrom = unmarked.LastMoveTo = 0;
        EXPECT_EQ(painter.Composition(), PaintedWith(c, NoBoardMarks, unmarked).Composition()) << c.Name();
        EXPECT_EQ(PictureHash(painter.Composition()), classic[i]) << std::hex << c.Name();
        const TPoint picked = CellOfSquare(52, c.Invert);
        EXPECT_EQ(painter.Composition().At(picked.X, picked.Y + 20), painter.FieldIndex()) << c.Name();
        EXPECT_EQ(painter.Composition().At(picked.X + 1, picked.Y + 20), painter.FieldIndex()) << c.Name();
    }
}

// The two squares of the last move take their shades from another ramp, on light and dark squares of
// each board either way up; every other square stays bare.
TEST(BoardMarks, LastMoveTintsItsTwoSquares) {
    for (const TBoardCase& c : BoardCases) {
        const TBoardPainter marked = PaintedWith(c, {true, false, false}, MarkedView());
        const TBoardPainter plain = PaintedWith(c, NoBoardMarks, MarkedView());
        for (int square : {71, 63}) {
            const TPoint cell = CellOfSquare(square, c.Invert);
            TSprite light, dark;
            const TSprite& bare = SquareSpriteAt(c, cell, light, dark);
            const int ramp = bare.Pixels.front() / 16 * 16;
            int tinted = 0, samePlace = 0;
            for (int y = 0; y < SquareSize; ++y)
                for (int x = 0; x < SquareSize; ++x) {
                    const int before = plain.Composition().At(cell.X + x, cell.Y + y);
                    const int after = marked.Composition().At(cell.X + x, cell.Y + y);
                    if (before / 16 * 16 != ramp) {
                        samePlace += before == after; // the piece on it is untouched
                        continue;
                    }
                    tinted += after / 16 * 16 != ramp && after % 16 == before % 16;
                }
            EXPECT_EQ(tinted + samePlace, SquareSize * SquareSize) << c.Name() << " square " << square;
            EXPECT_GT(tinted, SquareSize * SquareSize / 2) << c.Name() << " square " << square;
        }
        int elsewhere = 0;
        for (int file = 1; file <= 8; ++file)
            for (int rank = 1; rank <= 8; ++rank) {
                const int square = file * 10 + rank;
                if (square == 71 || square == 63) continue;
                const TRect area = CellArea(CellOfSquare(square, c.Invert));
                elsewhere += AreaDifferences(marked.Composition(), plain.Composition(), area);
            }
        EXPECT_EQ(elsewhere, 0) << c.Name();
    }
}

// Taking every move back leaves nothing to mark; a move from or to a square off the board marks nothing.
TEST(BoardMarks, NoLastMoveNoTint) {
    const TBoardCase c{0, false};
    TViewState none = MarkedView();
    none.LastMoveFrom = none.LastMoveTo = 0;
    TViewState offBoard = MarkedView();
    offBoard.LastMoveFrom = 99;
    offBoard.LastMoveTo = -1;
    const TSurface plain = PaintedWith(c, NoBoardMarks, none).Composition();
    EXPECT_EQ(PaintedWith(c, {true, false, false}, none).Composition(), plain);
    EXPECT_EQ(PaintedWith(c, {true, false, false}, offBoard).Composition(), plain);
}

// Files in the bottom-right corners of the bottom row, ranks in the top-left corners of the left column,
// as seen from the side at the bottom, each in the colour of the other kind of square; nothing else of the
// board changes.
TEST(BoardMarks, CoordinatesTurnWithTheBoard) {
    for (const TBoardCase& c : BoardCases) {
        const TBoardPainter marked = PaintedWith(c, {false, true, false}, EmptyView());
        const TBoardPainter plain = PaintedWith(c, NoBoardMarks, EmptyView());
        TSurface expected = plain.Background();
        TSprite light = Bitmap(BoardSquareBitmaps(c.Chessboard)[0]);
        TSprite dark = Bitmap(BoardSquareBitmaps(c.Chessboard)[1]);
        for (int k = 0; k < 8; ++k) {
            const TPoint bottom{BoardLeft + k * SquareSize, BoardTop + 7 * SquareSize};
            const char file = static_cast<char>(c.Invert ? 'h' - k : 'a' + k);
            DrawLabel(expected, bottom.X + SquareSize - 4 - LabelWidth,
                      bottom.Y + SquareSize - 4 - LabelHeight, file,
                      MostUsed(IsLightCell(bottom) ? dark : light));
            const TPoint left{BoardLeft, BoardTop + k * SquareSize};
            const char rank = static_cast<char>(c.Invert ? '1' + k : '8' - k);
            DrawLabel(expected, left.X + 4, left.Y + 4, rank, MostUsed(IsLightCell(left) ? dark : light));
        }
        EXPECT_EQ(AreaDifferences(marked.Background(), expected, ClientArea), 0) << c.Name();
        EXPECT_EQ(AreaDifferences(marked.Composition(), expected, BoardArea), 0) << c.Name();
    }
}

// Every label reads: its pixels differ from the square under it by a clear step of brightness.
TEST(BoardMarks, CoordinatesStandOutOnEverySquare) {
    for (int chessboard = 0; chessboard <= 2; ++chessboard) {
        const TBoardPainter painter = PaintedWith({chessboard, false}, NoBoardMarks, EmptyView());
        const TSprite light = Bitmap(BoardSquareBitmaps(chessboard)[0]);
        const TSprite dark = Bitmap(BoardSquareBitmaps(chessboard)[1]);
        const double contrast = std::abs(Luminance(painter.Palette(), MostUsed(light)) -
                                         Luminance(painter.Palette(), MostUsed(dark)));
        EXPECT_GT(contrast, 50) << "board " << chessboard;
    }
}

// The font has the files and ranks and nothing else; each glyph fits its 3 x 5 cell and no two are alike.
TEST(BoardMarks, LabelFontHasFilesAndRanks) {
    std::vector<TSurface> drawn;
    for (char c : std::string("abcdefgh12345678")) {
        EXPECT_TRUE(HasLabel(c)) << c;
        TSurface surface;
        DrawLabel(surface, 10, 10, c, 7);
        int set = 0, outside = 0;
        for (int y = 8; y < 18; ++y)
            for (int x = 8; x < 16; ++x) {
                const bool inCell = x >= 10 && x < 10 + LabelWidth && y >= 10 && y < 10 + LabelHeight;
                (inCell ? set : outside) += surface.At(x, y) == 7;
            }
        EXPECT_GT(set, 3) << c;
        EXPECT_EQ(outside, 0) << c;
        for (const TSurface& other : drawn) EXPECT_FALSE(other == surface) << c;
        drawn.push_back(surface);
    }
    for (char c : std::string("i09A x")) EXPECT_FALSE(HasLabel(c)) << c;
    TSurface surface, untouched;
    DrawLabel(surface, 10, 10, 'z', 7);
    DrawLabel(surface, 637, 478, 'a', 7); // cut at the surface's edge, not written past it
    EXPECT_EQ(surface.At(638, 479), 7);
    EXPECT_EQ(surface.At(639, 479), 7);
    surface.At(638, 479) = surface.At(639, 479) = 0;
    EXPECT_TRUE(surface == untouched);
}

// The bright mark is four rings, black, bright, bright, black, on the picked square of each board either way
// up, and one of its colours stands far from the square's own colour, light or dark.
TEST(BoardMarks, BrightSelectionStandsOutOnLightAndDarkSquares) {
    for (const TBoardCase& c : BoardCases)
        for (int square : {52, 42}) { // e2 is light, d2 dark
            TViewState view = EmptyView();
            view.Squares[square] = 1;
            view.Selected = square;
            const TBoardPainter painter = PaintedWith(c, {false, false, true}, view);
            const TPoint cell = CellOfSquare(square, c.Invert);
            const TSurface& shown = painter.Composition();
            const uint8_t outer = shown.At(cell.X, cell.Y + 20), middle = shown.At(cell.X + 1, cell.Y + 20),
                          inner = shown.At(cell.X + 3, cell.Y + 20);
            EXPECT_EQ(outer, OutlineIndex) << c.Name();
            EXPECT_EQ(inner, OutlineIndex) << c.Name();
            EXPECT_NE(middle, OutlineIndex) << c.Name();
            EXPECT_EQ(shown.At(cell.X + 2, cell.Y + 20), middle) << c.Name();
            for (int k = 1; k < SquareSize - 1; ++k) {
                EXPECT_EQ(shown.At(cell.X + k, cell.Y + 1), middle) << c.Name() << " top " << k;
                EXPECT_EQ(shown.At(cell.X + SquareSize - 2, cell.Y + k), middle)
                    << c.Name() << " right " << k;
            }
            TSprite light, dark;
            const uint8_t ground = MostUsed(SquareSpriteAt(c, cell, light, dark));
            const double g = Luminance(painter.Palette(), ground);
            const double best = std::max(std::abs(Luminance(painter.Palette(), middle) - g),
                                         std::abs(Luminance(painter.Palette(), outer) - g));
            EXPECT_GT(best, 90) << c.Name() << " square " << square;
            EXPECT_EQ(
                AreaDifferences(shown, PaintedWith(c, NoBoardMarks, view).Composition(),
                                {cell.X + 4, cell.Y + 4, cell.X + SquareSize - 4, cell.Y + SquareSize - 4}),
                0)
                << "inside the rings the square is as before: " << c.Name();
        }
}

// A sliding piece leaves its start square as the background holds it, coordinate and all.
TEST(BoardMarks, SlideLeavesTheStartSquaresCoordinate) {
    TViewState view = EmptyView();
    view.Squares[11] = 4; // rook a1: both a file and a rank label
    TDisplaySettings settings;
    TBoardPainter painter(settings);
    painter.Marks = {false, true, false};
    painter.UpdateAllGraphics(view, true);
    painter.SlidePiece(view, 11, 14, nullptr);
    const TPoint a1 = CellOfSquare(11, false);
    EXPECT_EQ(AreaDifferences(painter.Composition(), painter.Background(), CellArea(a1)), 0);
}

// The hint's two squares take the green ramp on every board, whatever the last move's mark; without a
// hint no square is green.
TEST(BoardMarks, HintTintsItsTwoSquaresGreen) {
    const auto greenPixels = [](const TBoardPainter& painter, int square, bool invert) {
        const TPoint cell = CellOfSquare(square, invert);
        int green = 0;
        for (int y = 0; y < SquareSize; ++y)
            for (int x = 0; x < SquareSize; ++x)
                green += painter.Composition().At(cell.X + x, cell.Y + y) / 16 * 16 == RampGreen;
        return green;
    };
    for (const TBoardCase& c : BoardCases) {
        TViewState hinted = MarkedView();
        hinted.HintFrom = 52;
        hinted.HintTo = 54;
        const TBoardPainter marked = PaintedWith(c, {true, false, false}, hinted);
        const TBoardPainter plain = PaintedWith(c, {true, false, false}, MarkedView());
        EXPECT_GT(greenPixels(marked, 52, c.Invert), SquareSize * SquareSize / 2) << c.Name();
        EXPECT_GT(greenPixels(marked, 54, c.Invert), SquareSize * SquareSize / 2) << c.Name();
        for (int square : {71, 63, 11, 88}) {
            EXPECT_EQ(greenPixels(marked, square, c.Invert), 0) << c.Name() << " square " << square;
            EXPECT_EQ(greenPixels(plain, square, c.Invert), 0) << c.Name() << " square " << square;
        }
        EXPECT_EQ(greenPixels(plain, 54, c.Invert), 0) << c.Name();
    }
}
