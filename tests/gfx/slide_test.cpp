/*
 * Checks the animation of a moving piece by recording the area passed to the callback for each
 * frame. The board is painted first, since SlidePiece works on the painter's composition. Frame
 * counts and positions then give the path, and the surface is compared before and after to see
 * what the slide leaves behind.
 */
#include "painter_support.h"

#include <gtest/gtest.h>

namespace {

class SlideTest : public ::testing::Test {
  protected:
    TBoardPainter Painter;
    TViewState View = EmptyView();
    std::vector<TRect> Frames;

    void SetUp() override {
        View.Squares[11] = 4; // rook a1
        View.Squares[71] = 2; // knight g1
        View.Squares[52] = 1; // pawn e2
        View.Squares[57] = 101;
        Painter.UpdateAllGraphics(View, true);
    }
    void Slide(int from, int to) {
        Painter.SlidePiece(View, from, to, [&](const TSurface&, TRect area) { Frames.push_back(area); });
    }
    // The area is the 44 pixel cell with one pixel added on each side, enough to cover the piece's
    // previous place after a one-pixel step.
    static TRect FrameAt(TPoint cell) { return {cell.X - 1, cell.Y - 1, cell.X + 45, cell.Y + 45}; }
};

TEST_F(SlideTest, OnePixelPerFrameAlongStraightLines) {
    struct Case {
        int From, To;
        size_t Frames;
    };
    // The start position is a frame too, so two squares give 2 * 44 + 1 = 89 frames, seven give
    // 309, and a move to the same square gives one.
    for (const Case& c : {Case{52, 54, 89}, Case{11, 81, 309}, Case{57, 55, 89}, Case{52, 52, 1}}) {
        Frames.clear();
        Slide(c.From, c.To);
        ASSERT_EQ(Frames.size(), c.Frames) << c.From << "-" << c.To;
        EXPECT_EQ(Frames.front(), FrameAt(CellOfSquare(c.From, false)));
        EXPECT_EQ(Frames.back(), FrameAt(CellOfSquare(c.To, false)));
    }
}

TEST_F(SlideTest, DiagonalStepsMoveBothWays) {
    View.Squares[61] = 3;
    Painter.UpdateAllGraphics(View, true);
    // Both coordinates change in the same frame, so two squares diagonally take 89 frames, as many
    // as two squares straight.
    Slide(61, 83); // f1-h3
    ASSERT_EQ(Frames.size(), 89u);
    EXPECT_EQ(Frames[1].Left - Frames[0].Left, 1);
    EXPECT_EQ(Frames[1].Top - Frames[0].Top, -1);
    EXPECT_EQ(Frames.back(), FrameAt(CellOfSquare(83, false)));
}

TEST_F(SlideTest, KnightGoesUpTwoThenLeftOne) {
    Slide(71, 63); // g1-f3
    // The two legs are separate slides, 88 + 1 frames up and 44 + 1 frames left. The corner square
    // g3 therefore appears twice, as frames 88 and 89.
    ASSERT_EQ(Frames.size(), 89u + 45u);
    const TPoint g1 = CellOfSquare(71, false), g3 = CellOfSquare(73, false);
    EXPECT_EQ(Frames[88], FrameAt(g3));
    for (size_t k = 1; k <= 88; ++k) EXPECT_EQ(Frames[k].Left, g1.X - 1);
    EXPECT_EQ(Frames[89], FrameAt(g3));
    EXPECT_EQ(Frames.back(), FrameAt(CellOfSquare(63, false)));
}

TEST_F(SlideTest, InvertedBoardSlidesTheOtherWay) {
    Painter.Settings.InvertBoard = 1;
    Painter.UpdateAllGraphics(View, true);
    Slide(52, 54);
    EXPECT_EQ(Frames.front(), FrameAt(CellOfSquare(52, true)));
    EXPECT_EQ(Frames.back(), FrameAt(CellOfSquare(54, true)));
    // With the board inverted higher ranks lie lower on the screen, so e2 to e4 moves down from y
    // = 54 to 142.
    EXPECT_GT(Frames.back().Top, Frames.front().Top);
}

TEST_F(SlideTest, EachFrameShowsThePieceAndTheSlideLeavesOnlyTheStartSquareErased) {
    const TSurface before = Painter.Composition();
    const TSprite pawn = Bitmap(105);
    int shown = 0;
    Painter.SlidePiece(View, 52, 54, [&](const TSurface& surface, TRect area) {
        shown += SpriteMismatches(surface, pawn, area.Left + 1, area.Top + 1, 0) == 0;
    });
    EXPECT_EQ(shown, 89);
    const TPoint e2 = CellOfSquare(52, false);
    const TRect start{e2.X, e2.Y, e2.X + 44, e2.Y + 44};
    EXPECT_EQ(SpriteMismatches(Painter.Composition(), Bitmap(107), e2.X, e2.Y, 0), 0); // e2 is light
    // No pixel outside the start square differs afterwards, not even on the target square, so the
    // piece appears there only once the board is drawn again.
    EXPECT_EQ(AreaDifferences(Painter.Composition(), before, ClientArea) -
                  AreaDifferences(Painter.Composition(), before, start),
              0);
}

TEST_F(SlideTest, MovesOffTheBoardAreNotAnimated) {
    const TSurface before = Painter.Composition();
    // A bad number at either end stops the slide before the start square is erased.
    for (auto [from, to] :
         {std::pair{0, 54}, std::pair{52, 0}, std::pair{52, 99}, std::pair{-5, 54}, std::pair{52, 127}})
        Slide(from, to);
    EXPECT_TRUE(Frames.empty());
    EXPECT_EQ(Painter.Composition(), before);
}

TEST_F(SlideTest, NothingMovesWhenSlidingIsOff) {
    Painter.Settings.PieceSlide = 0;
    const TSurface before = Painter.Composition();
    Slide(52, 54);
    EXPECT_TRUE(Frames.empty());
    // The start square keeps its piece as well, because erasing it is part of the slide.
    EXPECT_EQ(Painter.Composition(), before);
}

} // namespace
