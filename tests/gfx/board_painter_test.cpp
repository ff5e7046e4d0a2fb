/*
 * Compares the painter's two surfaces, the background and the finished composition, pixel by pixel
 * with the bitmaps they should be drawn from. A test changes settings or the view, redraws
 * everything through Refresh, and then looks at fixed coordinates. Colours are palette indices, so
 * a recoloured sprite is expected to be its bitmap with the indices shifted by multiples of 16.
 * Tests that change the piece set call LoadPieces before Refresh.
 */
#include "gfx/fallen_flag.h"
#include "painter_support.h"

#include <gtest/gtest.h>

namespace {

// The framework builds a new fixture for each test, so settings and squares changed in one do not
// reach the next.
class BoardPainterTest : public ::testing::Test {
  protected:
    TBoardPainter Painter;
    TViewState View = EmptyView();

    void Refresh() { Painter.UpdateAllGraphics(View, true); }
    const TSurface& Shown() const { return Painter.Composition(); }
    // Background tile pixel at (x, y) as the background surface holds it before any shadow.
    int TilePixel(int x, int y) const {
        const TSprite tile = Bitmap(TileBitmap(Painter.Settings.BackgroundStyle));
        const int p = tile.Shown(x % tile.Width, y % tile.Height);
        // Only indices 224 to 238 follow the background colour, 16 down for each step: with colour
        // 2, index 230 becomes 198, while 239 stays as it is.
        return p >= 224 && p <= 238 ? p - 16 * Painter.Settings.BackgroundColour : p;
    }
    // Expects a shadow to darken a pixel by ShadowDepth without leaving its colour ramp. With
    // background colour 1 the ramp is 208 to 222, and a result under 208 stops at 208; indices
    // outside it do not change.
    int Faded(int p) const {
        const int low = 224 - 16 * Painter.Settings.BackgroundColour;
        return p >= low && p <= low + 14 ? std::max(p - ShadowDepth, low) : p;
    }
};

TEST_F(BoardPainterTest, BoardHasFrameShadowAndSquares) {
    Refresh();
    const TSurface& bg = Painter.Background();
    // Eight squares of 44 pixels cover 10 to 361, so the one-pixel frame lies at 9 and 362.
    for (int k : {9, 50, 200, 362}) {
        EXPECT_EQ(bg.At(k, 9), OutlineIndex) << k;
        EXPECT_EQ(bg.At(9, k), OutlineIndex) << k;
        EXPECT_EQ(bg.At(k, 362), OutlineIndex) << k;
        EXPECT_EQ(bg.At(362, k), OutlineIndex) << k;
    }
    // The shadow strip is 8 pixels right of and below the board, from 8 pixels in.
    for (auto [x, y] : {std::pair{365, 200}, std::pair{369, 20}, std::pair{200, 366}, std::pair{20, 369}})
        EXPECT_EQ(bg.At(x, y), Faded(TilePixel(x, y))) << x << "," << y;
    // Just outside the shadow: the strip covers 363 to 370, so 371 is past it, and 12 comes before
    // its start near the corner.
    for (auto [x, y] : {std::pair{371, 200}, std::pair{200, 371}, std::pair{365, 12}, std::pair{12, 365}})
        EXPECT_EQ(bg.At(x, y), TilePixel(x, y)) << x << "," << y;
    EXPECT_EQ(SpriteMismatches(bg, Bitmap(107), 10, 10, 0), 0);  // a8 light
    EXPECT_EQ(SpriteMismatches(bg, Bitmap(108), 10, 318, 0), 0); // a1 dark
}

TEST_F(BoardPainterTest, PanelsAreRecolouredAndCastShadows) {
    Painter.Settings.AnalysisBoxColour = 2;
    Painter.Settings.MoveBoxColour = -1;
    Refresh();
    const TSurface& bg = Painter.Background();
    const TSprite analysis = Bitmap(AnalysisPanelBitmap), moves = Bitmap(MovePanelBitmap);
    // Panels move up the palette with a positive colour, 2 giving +32 and -1 giving -16, whereas
    // the background tile moves down.
    EXPECT_EQ(bg.At(412 + 90, 10 + 100), analysis.Shown(90, 100) + 32);
    EXPECT_EQ(bg.At(412 + 90, 251 + 50), moves.Shown(90, 50) - 16);
    EXPECT_EQ(bg.At(595, 100), Faded(TilePixel(595, 100)));
    EXPECT_EQ(bg.At(601, 100), TilePixel(601, 100));
}

TEST_F(BoardPainterTest, PiecesInTheirSideColours) {
    Painter.Settings.WhiteColour = -1;
    Painter.Settings.BlackColour = -3;
    View.Squares[52] = 1;   // white pawn e2
    View.Squares[58] = 106; // black king e8
    Refresh();
    // Square 52 is file 5, rank 2: x = 10 + 4 * 44 = 186 and y = 10 + 6 * 44 = 274. Black's codes
    // are 100 higher, and the side's colour is the index shift, here -1 * 16.
    EXPECT_EQ(SpriteMismatches(Shown(), Bitmap(105), 186, 274, -16), 0);
    EXPECT_EQ(SpriteMismatches(Shown(), Bitmap(101), 186, 10, -48), 0);
}

TEST_F(BoardPainterTest, InvertedBoardPutsH1TopLeftAndA8BottomRight) {
    Painter.Settings.InvertBoard = 1;
    View.Squares[81] = 4;   // white rook h1
    View.Squares[18] = 104; // black rook a8
    Refresh();
    EXPECT_EQ(SpriteMismatches(Shown(), Bitmap(104), 10, 10, 0), 0);
    // Both sides use the same rook bitmap; only the shift tells them apart.
    EXPECT_EQ(SpriteMismatches(Shown(), Bitmap(104), 318, 318, 16 * Painter.Settings.BlackColour), 0);
}

TEST_F(BoardPainterTest, SelectionMarkFollowsTheBoardSide) {
    for (int invert : {0, 1}) {
        Painter.Settings.InvertBoard = invert;
        View.Selected = 52; // e2
        Refresh();
        const TPoint cell = CellOfSquare(52, invert);
        // Turned round, e2 is the fourth column and second row: 10 + 3 * 44 = 142 and 10 + 44 =
        // 54.
        EXPECT_EQ(cell, (invert ? TPoint{142, 54} : TPoint{186, 274}));
        // The frame is two pixels thick, at offsets 0, 1, 42 and 43 of the 44; at offset 2 the
        // empty square shows through again.
        for (auto [dx, dy] :
             {std::pair{0, 0}, std::pair{1, 1}, std::pair{43, 20}, std::pair{42, 42}, std::pair{20, 43}})
            EXPECT_EQ(Shown().At(cell.X + dx, cell.Y + dy), Painter.FieldIndex()) << dx << "," << dy;
        EXPECT_EQ(Shown().At(cell.X + 2, cell.Y + 2), Painter.Background().At(cell.X + 2, cell.Y + 2));
    }
}

TEST_F(BoardPainterTest, OutOfRangeSettingsDrawTheFirstSetAndBoard) {
    Painter.Settings.Pieces = 9;
    Painter.Settings.Chessboard = -4;
    Painter.Settings.BackgroundStyle = 7;
    Painter.LoadPieces();
    View.Squares[11] = 2;
    Refresh();
    EXPECT_EQ(SpriteMismatches(Painter.Background(), Bitmap(107), 10, 10, 0), 0);
    EXPECT_EQ(SpriteMismatches(Shown(), Bitmap(106), 10, 318, 0), 0);
}

TEST_F(BoardPainterTest, LoadPiecesReplacesTheWholeSet) {
    View.Squares[52] = 1;
    Painter.Settings.Pieces = 2;
    Painter.LoadPieces();
    Refresh();
    EXPECT_EQ(SpriteMismatches(Shown(), Bitmap(127), 186, 274, 0), 0);
    Painter.Settings.Pieces = 0;
    Painter.LoadPieces();
    Refresh();
    EXPECT_EQ(SpriteMismatches(Shown(), Bitmap(105), 186, 274, 0), 0);
    // The two pawns must differ clearly, or the checks above would pass with either set loaded.
    EXPECT_GT(SpriteMismatches(Shown(), Bitmap(127), 186, 274, 0), 100);
}

TEST_F(BoardPainterTest, ClocksShowHoursMinutesSeconds) {
    View.WhiteClock = 3723000;         // 01:02:03
    // A hundred hours is expected to stop at 99:59:59, which the black digits below spell out.
    View.BlackClock = 100L * 3600000L; // too long for two digits
    Painter.Settings.BlackColour = -2;
    Refresh();
    const int white = 16 * Painter.Settings.WhiteColour, black = -32;
    // Each clock has eight slots 16 pixels apart; the third and sixth, at 42 and 90 for White,
    // hold the colons and are checked separately.
    const std::vector<std::pair<int, int>> whiteDigits{{10, 0}, {26, 1},  {58, 0},
                                                       {74, 2}, {106, 0}, {122, 3}};
    for (auto [x, digit] : whiteDigits)
        EXPECT_EQ(SpriteMismatches(Shown(), Bitmap(1000 + digit), x, 377, white), 0) << x;
    for (int x : {42, 90, 266, 314})
        EXPECT_EQ(SpriteMismatches(Shown(), Bitmap(1010), x, 377, x < 200 ? white : black), 0) << x;
    const std::vector<std::pair<int, int>> blackDigits{{234, 9}, {250, 9}, {282, 5},
                                                       {298, 9}, {330, 5}, {346, 9}};
    for (auto [x, digit] : blackDigits)
        EXPECT_EQ(SpriteMismatches(Shown(), Bitmap(1000 + digit), x, 377, black), 0) << x;
}

TEST_F(BoardPainterTest, ClockDigitsCastShadowsOnTheBackground) {
    View.WhiteClock = 0;
    Refresh();
    const TSprite zero = Bitmap(1000);
    // A pixel of the digit's shape, shifted by the shadow offset, where no digit is drawn.
    int checked = 0;
    for (int row = 0; row < zero.Height; ++row)
        for (int column = 8; column < zero.Width; ++column) {
            // The first stored pixel is the transparent colour, and transparent pixels cast no
            // shadow.
            if (zero.Shown(column, row) == zero.Pixels.front()) continue;
            const int x = 26 + column + ShadowOffset, y = 377 + row + ShadowOffset;
            if (x < 42 || y < 404) continue; // under the colon or the digits themselves
            EXPECT_EQ(Shown().At(x, y), Faded(Painter.Background().At(x, y))) << x << "," << y;
            ++checked;
        }
    // Guards against a loop that skipped every pixel and so proved nothing.
    EXPECT_GT(checked, 0);
}

} // namespace

namespace {

// The flag of a fallen side stands beside its own clock, drawn as it is (not recoloured with the side),
// casting the digits' shadow; a side whose flag stands shows nothing there.
TEST_F(BoardPainterTest, FallenFlagStandsBesideItsClock) {
    const TSprite flag = FallenFlagSprite();
    // A side colour other than 0 makes the zero shift below meaningful: a flag recoloured with
    // White would not match.
    Painter.Settings.WhiteColour = -3;
    for (const bool white : {true, false}) {
        View.Fallen = {white, !white};
        Refresh();
        const TPoint fallen = FallenFlagPlace(white), standing = FallenFlagPlace(!white);
        EXPECT_EQ(SpriteMismatches(Shown(), flag, fallen.X, fallen.Y, 0), 0) << white;
        const TRect quiet{standing.X, standing.Y, standing.X + flag.Width, standing.Y + flag.Height};
        EXPECT_EQ(AreaDifferences(Shown(), Painter.Background(), quiet), 0) << white;
        // Sampled below the flag's bottom edge, where the flag itself cannot cover the shadow of
        // its pole.
        const int poleShadowX = fallen.X + 1 + ShadowOffset, poleShadowY = fallen.Y + flag.Height + 2;
        EXPECT_EQ(Shown().At(poleShadowX, poleShadowY),
                  Faded(Painter.Background().At(poleShadowX, poleShadowY)))
            << white;
    }
    // With no side fallen, a redraw must clear the flag left by the last pass.
    View.Fallen = {};
    Refresh();
    for (const bool white : {true, false}) {
        const TPoint at = FallenFlagPlace(white);
        EXPECT_EQ(AreaDifferences(Shown(), Painter.Background(),
                                  {at.X, at.Y, at.X + flag.Width, at.Y + flag.Height}),
                  0);
    }
}

// The mark reads as a flag on every background: a red pennant edged in black on a two-tone pole, the rest
// transparent, and it fits between the two clocks.
TEST(FallenFlag, IsARedPennantOnAPoleBetweenTheClocks) {
    const TSprite flag = FallenFlagSprite();
    ASSERT_EQ(flag.Width, FallenFlagWidth);
    ASSERT_EQ(flag.Height, ClockDigitHeight);
    const uint8_t clear = flag.Pixels.front();
    int red = 0, outline = 0, grey = 0;
    for (uint8_t p : flag.Pixels) {
        red += p >= RampRed && p < RampRed + RampSize;
        outline += p == OutlineIndex;
        grey += p >= RampGrey && p < RampGrey + RampSize;
    }
    EXPECT_GT(red, 40);
    EXPECT_GT(outline, 10);
    // The pole is two pixels wide, so it gives two greys a row in all rows but one.
    EXPECT_GE(grey, 2 * (ClockDigitHeight - 1));
    EXPECT_EQ(flag.Shown(0, ClockDigitHeight - 1), clear) << "the bottom-left pixel is the transparent one";
    EXPECT_EQ(flag.Shown(FallenFlagWidth - 1, ClockDigitHeight - 1), clear);
    const TPoint white = FallenFlagPlace(true), black = FallenFlagPlace(false);
    // Eight digit widths span hours, minutes, seconds and both colons; the offset adds the shadow
    // of the last digit.
    EXPECT_GE(white.X, ClockArea.Left + 8 * ClockDigitWidth + ShadowOffset) << "after White's seconds";
    EXPECT_LE(black.X + FallenFlagWidth + ShadowOffset, ClockArea.Right - ShadowOffset - 8 * ClockDigitWidth)
        << "shadow included, before Black's hours";
    EXPECT_LT(white.X + FallenFlagWidth + ShadowOffset, black.X);
}

} // namespace
