/*
 * Paints the move box, the analysis box and the clocks into an off-screen surface and checks them
 * pixel by pixel. A test fills View or changes Painter.Settings, calls Refresh, and then looks for
 * glyph bitmaps at fixed offsets from a box's corner. Where nothing may be drawn, the composition
 * is compared with the painter's background instead. Changes to View or the settings show up only
 * after the next Refresh, while DrawClocks, DrawCurrentSearchPath and DrawAnalysisNumber paint
 * straight into the surface.
 */
#include "painter_support.h"

#include <gtest/gtest.h>

namespace {

// GoogleTest builds a new fixture object for each test, so settings, panel choice and view changes
// made in one test do not reach the next.
class BoxesTest : public ::testing::Test {
  protected:
    TBoardPainter Painter;
    TViewState View = EmptyView();

    void Refresh() { Painter.UpdateAllGraphics(View, true); }
    const TSurface& Shown() const { return Painter.Composition(); }
    // Text colours are steps of 16 palette entries, and SpriteMismatches adds this shift only to
    // glyph pixels in the grey ramp. A test that changes the colour setting therefore still looks
    // for the right ink.
    int MoveShift() const { return 16 * Painter.Settings.MoveBoxTextColour; }
    int AnalysisShift() const { return 16 * Painter.Settings.AnalysisTextColour; }
    // Does the move box show glyph c with its top-left corner at (x, y) relative to the box?
    bool MoveGlyphAt(char c, int x, int y) const {
        // The glyph counts as present only if every pixel other than its key colour matches, so a
        // position one pixel off is expected to fail.
        return SpriteMismatches(Shown(), Glyph(c), MoveBoxArea.Left + x, MoveBoxArea.Top + y, MoveShift()) ==
               0;
    }
    bool AnalysisGlyphAt(char c, int x, int y) const {
        return SpriteMismatches(Shown(), Glyph(c), AnalysisBoxArea.Left + x, AnalysisBoxArea.Top + y,
                                AnalysisShift()) == 0;
    }
    // The move list rows and columns, below the reach of the shadows of the row above.
    static TRect MoveCell(int row, bool right) {
        // Rows are 19 pixels apart and the columns start at 10 and 99. The cell for row 1 on the
        // left thus begins 38 + 19 + 2 = 59 pixels below the top of the box.
        const int left = MoveBoxArea.Left + (right ? 99 : 10), top = MoveBoxArea.Top + 38 + 19 * row + 2;
        return {left, top, left + 72, top + 19};
    }
    // An area is untouched when the composition still equals the background there, so even a
    // single shadow pixel makes this false.
    bool Untouched(TRect area) const { return AreaDifferences(Shown(), Painter.Background(), area) == 0; }
};

TEST_F(BoxesTest, BeforeAnyMoveTheMoveBoxShowsZeroAndNoMoves) {
    Refresh();
    EXPECT_TRUE(MoveGlyphAt('0', 50, 6));
    for (int row = 0; row < 3; ++row) {
        EXPECT_TRUE(Untouched(MoveCell(row, false))) << row;
        EXPECT_TRUE(Untouched(MoveCell(row, true))) << row;
    }
}

TEST_F(BoxesTest, MoveListRowsAndColumns) {
    struct Case {
        int Made;
        bool BlackBegan;
        std::vector<std::string> Texts; // from the first shown half-move
        const char* Number;
        std::vector<std::pair<int, bool>> Filled; // row, right column
    };
    // The box has three rows of two cells, White on the left. After 7 half-moves the texts start
    // at half-move 3, fill five cells and stand under move number 4. When Black began, a lone
    // first move goes to the right column.
    const std::vector<Case> cases{
        {1, false, {"e4"}, "1", {{0, false}}},
        {3, false, {"e4", "e5", "Nf3"}, "2", {{0, false}, {0, true}, {1, false}}},
        {7,
         false,
         {"Nc3", "Nf6", "Bc4", "Bc5", "d3"},
         "4",
         {{0, false}, {0, true}, {1, false}, {1, true}, {2, false}}},
        {1, true, {"e5"}, "1", {{0, true}}},
        {6,
         true,
         {"Nf3", "Nc6", "Bb5", "a6", "Ba4"},
         "3",
         {{0, false}, {0, true}, {1, false}, {1, true}, {2, false}}},
    };
    for (const Case& c : cases) {
        View.Moves = {c.Made, c.BlackBegan, c.Texts};
        Refresh();
        EXPECT_TRUE(MoveGlyphAt(c.Number[0], 50, 6)) << c.Made;
        for (int row = 0; row < 3; ++row)
            for (bool right : {false, true}) {
                // Both sides are bools, so not-equal demands that a listed cell has been drawn on
                // and that an unlisted one is still plain background.
                const bool filled =
                    std::find(c.Filled.begin(), c.Filled.end(), std::pair{row, right}) != c.Filled.end();
                EXPECT_NE(Untouched(MoveCell(row, right)), filled)
                    << c.Made << " row " << row << " right " << right;
            }
        // The first text must start in the top row, in the column of the first filled cell. This
        // catches a list that fills the right cells but starts with the wrong move.
        const auto& first = c.Texts.front();
        EXPECT_TRUE(MoveGlyphAt(first[0], c.Filled.front().second ? 99 : 10, 38)) << c.Made;
    }
}

TEST_F(BoxesTest, LongMoveTextsShowSixCharacters) {
    View.Moves = {1, false, {"exd8=Q"}};
    Refresh();
    // Kept as a value rather than a reference, because Shown() refers to the painter's own surface
    // and the next Refresh redraws it.
    const TSurface six = Shown();
    View.Moves = {1, false, {"exd8=Q+"}};
    Refresh();
    EXPECT_EQ(AreaDifferences(Shown(), six, MoveBoxArea), 0);
    // Characters are 12 pixels apart from x = 10, so the sixth one stands at 10 + 5 * 12 = 70,
    // which is 12 * 6 - 2.
    EXPECT_TRUE(MoveGlyphAt('Q', 12 * 6 - 2, 38));
}

TEST_F(BoxesTest, DepthAndScoreMoveLeftWhenWide) {
    struct Case {
        int Depth, Score;
        char DepthGlyph;
        int DepthX;
        char ScoreGlyph;
        int ScoreX;
    };
    // Scores are in hundredths: 35 reads 0.35 and -150 reads -1.50. A one-digit depth starts at 59
    // and a two-digit one at 50. The score starts at 108, or at 97 when a minus sign or a second
    // digit stands before the point.
    for (const Case& c : {Case{9, 35, '9', 59, '0', 108}, Case{12, 200, '1', 50, '2', 108},
                          Case{10, -150, '1', 50, '-', 97}, Case{3, 1000, '3', 59, '1', 97}}) {
        View.Analysis = {{"e4"}, c.Depth, c.Score, 1000, false};
        Refresh();
        EXPECT_TRUE(AnalysisGlyphAt(c.DepthGlyph, c.DepthX, 35)) << c.Depth;
        EXPECT_TRUE(AnalysisGlyphAt(c.ScoreGlyph, c.ScoreX, 35)) << c.Score;
    }
    View.Analysis = {{"e4"}, 9, 35, 1000, false};
    Refresh();
    // The text 0.35 starts at 108 with 12 pixels per character, which puts the point at 120 and
    // the final 5 at 144.
    EXPECT_TRUE(AnalysisGlyphAt('.', 120, 35));
    EXPECT_TRUE(AnalysisGlyphAt('5', 144, 35));
    EXPECT_TRUE(AnalysisGlyphAt('1', 60, 5)); // the node count
}

TEST_F(BoxesTest, PathOfTwentyMovesShowsSixteenInEightRows) {
    std::vector<std::string> moves;
    // Even entries, which go to the left column, are h3 and odd ones a6, so a single glyph tells
    // which column a move landed in.
    for (int k = 0; k < 20; ++k) moves.push_back(k % 2 ? "a6" : "h3");
    View.Analysis = {moves, 5, 10, 99, false};
    Refresh();
    EXPECT_TRUE(AnalysisGlyphAt('h', 9, 66));
    EXPECT_TRUE(AnalysisGlyphAt('a', 98, 66));
    EXPECT_TRUE(AnalysisGlyphAt('a', 98, 66 + 19 * 7));
    // Eight rows of 19 pixels end at 66 + 152 = 218. The shadow offset is added because the last
    // row's shadows reach below its glyphs; a ninth row would draw below this line.
    const int top = AnalysisBoxArea.Top + 66 + 19 * 8 + GlyphShadowOffset;
    EXPECT_TRUE(Untouched({AnalysisBoxArea.Left, top, AnalysisBoxArea.Right, AnalysisBoxArea.Bottom}));
}

TEST_F(BoxesTest, EmptyPathLeavesTheBoxEmptyUnlessSearching) {
    // Depth, score and node count are all set here, yet without a path and a running search none
    // of them may appear.
    View.Analysis = {{}, 4, 50, 12345, false};
    Refresh();
    EXPECT_TRUE(Untouched(AnalysisBoxArea));
    View.Analysis.SearchRunning = true;
    Refresh();
    EXPECT_TRUE(AnalysisGlyphAt('1', 60, 5));
    // While searching, the node count appears in the top line at once, but the depth, score and
    // move rows from y = 30 down stay blank until there is a path.
    EXPECT_TRUE(Untouched(
        {AnalysisBoxArea.Left, AnalysisBoxArea.Top + 30, AnalysisBoxArea.Right, AnalysisBoxArea.Bottom}));
}

TEST_F(BoxesTest, AnalysisHiddenWhenSwitchedOff) {
    Painter.Settings.ShowAnalysis = 0;
    // The view holds a path and a running search, so only the setting can be keeping the box
    // empty.
    View.Analysis = {{"e4", "e5"}, 4, 50, 12345, true};
    Refresh();
    EXPECT_TRUE(Untouched(AnalysisBoxArea));
}

TEST_F(BoxesTest, AnalysisNumberReplacesTheBoxContents) {
    View.Analysis = {{"e4", "e5"}, 4, 50, 12345, true};
    Refresh();
    // The three digits of 730 start at 60, 72 and 84. The path drawn by the Refresh before must be
    // gone, which is why everything below y = 30 is compared with the background.
    Painter.DrawAnalysisNumber(730);
    EXPECT_TRUE(AnalysisGlyphAt('7', 60, 5));
    EXPECT_TRUE(AnalysisGlyphAt('0', 84, 5));
    EXPECT_TRUE(Untouched(
        {AnalysisBoxArea.Left, AnalysisBoxArea.Top + 30, AnalysisBoxArea.Right, AnalysisBoxArea.Bottom}));
}

TEST_F(BoxesTest, GlyphShadowsStayInThePanelRange) {
    Painter.Settings.AnalysisBoxColour = 1;
    View.Analysis = {{"Qxh7"}, 9, 35, 1000, true};
    Refresh();
    // With box colour 1 the panel ramp 160 to 174 moves up by 16, to 176 to 190. A shadow may
    // darken only pixels that lie in this range.
    const int low = 160 + 16, high = 174 + 16;
    for (int y = AnalysisBoxArea.Top; y < AnalysisBoxArea.Bottom; ++y)
        for (int x = AnalysisBoxArea.Left; x < AnalysisBoxArea.Right; ++x) {
            const int before = Painter.Background().At(x, y), after = Shown().At(x, y);
            if (before != after && (before < low || before > high)) {
                // Outside the panel ramp only glyph ink may change a pixel.
                ASSERT_TRUE(after == OutlineIndex ||
                            (after >= 224 + AnalysisShift() && after <= 238 + AnalysisShift()))
                    << x << "," << y;
            }
        }
}

// Clock ticks and analysis updates run in the middle of a search; each redraws only its own area.
TEST_F(BoxesTest, ClocksAndAnalysisTouchOnlyTheirOwnAreas) {
    View.Squares[52] = 1;
    View.Moves = {1, false, {"e4"}};
    View.Analysis = {{"e5"}, 3, 20, 500, true};
    Refresh();
    const TSurface before = Shown();
    // Counts the changed pixels outside an area by taking those inside it from the total for the
    // whole window.
    auto outside = [&](TRect area) {
        return AreaDifferences(Shown(), before, ClientArea) - AreaDifferences(Shown(), before, area);
    };
    Painter.DrawClocks(3723000, 7000);
    EXPECT_GT(AreaDifferences(Shown(), before, ClockArea), 0);
    EXPECT_EQ(outside(ClockArea), 0);
    // A second reference taken after the clocks were drawn, so that their changes are not counted
    // against the analysis update.
    const TSurface afterClocks = Shown();
    Painter.DrawCurrentSearchPath({{"Nf6", "Nc3"}, 12, -40, 123456, true});
    EXPECT_EQ(AreaDifferences(Shown(), afterClocks, ClientArea),
              AreaDifferences(Shown(), afterClocks, AnalysisBoxArea));
    EXPECT_GT(AreaDifferences(Shown(), afterClocks, AnalysisBoxArea), 0);
}

TEST_F(BoxesTest, GamesPanelTakesThePlaceOfTheAnalysisPanel) {
    Painter.SetAnalysisPanel(GamesPanelBitmap);
    Refresh();
    const TSprite games = Bitmap(GamesPanelBitmap);
    // The panel picture is part of the background, so it is checked there, where no analysis text
    // can cover it.
    EXPECT_EQ(SpriteMismatches(Painter.Background(), games, AnalysisBoxArea.Left, AnalysisBoxArea.Top, 0), 0);
    Painter.SetAnalysisPanel(AnalysisPanelBitmap);
    Refresh();
    EXPECT_GT(SpriteMismatches(Painter.Background(), games, AnalysisBoxArea.Left, AnalysisBoxArea.Top, 0),
              100);
}

} // namespace

// A mate takes the score's place as the moves to it, after a minus sign when Black mates.
TEST_F(BoxesTest, MateDistanceInTheScoresPlace) {
    View.Analysis = {{"Ra8"}, 3, 9999, 100, true, 1};
    Refresh();
    EXPECT_TRUE(AnalysisGlyphAt('#', 108, 35));
    EXPECT_TRUE(AnalysisGlyphAt('1', 120, 35));
    // The path holds three half-moves, two of them Black's, so the mate is in 2 and signed
    // negative. The sign starts at 97 and the next characters follow 12 pixels apart; the score of
    // -9997 itself is not shown.
    View.Analysis = {{"Qxf2", "Kh1", "Qf1"}, 4, -9997, 100, true, -2};
    Refresh();
    EXPECT_TRUE(AnalysisGlyphAt('-', 97, 35));
    EXPECT_TRUE(AnalysisGlyphAt('#', 109, 35));
    EXPECT_TRUE(AnalysisGlyphAt('2', 121, 35));
}
