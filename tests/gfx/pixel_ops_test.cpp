/*
 * Checks the pixel routines that draw, shade, grab and copy sprites on a 640 by 480 surface of
 * palette indices. Sprites store their bottom row first, so many checks pair stored row 0 with the
 * lowest screen row. Small sprites with known values make each expected pixel computable by hand,
 * and clipping is tested by placing sprites across the edges.
 */
#include "gfx/pixel_ops.h"

#include <gtest/gtest.h>

namespace {

// A sprite whose stored pixel at row i, column j is value(i, j).
template <typename F> TSprite MakeSprite(int width, int height, F value) {
    TSprite sprite(width, height);
    for (int i = 0; i < height; ++i)
        for (int j = 0; j < width; ++j) sprite.Stored(i, j) = static_cast<uint8_t>(value(i, j));
    return sprite;
}

TSurface PatternSurface() {
    TSurface surface;
    // Neighbouring pixels differ by 7 across and 13 down, modulo 256, so a copy that is off by one
    // row or column does not go unnoticed.
    for (int y = 0; y < SurfaceHeight; ++y)
        for (int x = 0; x < SurfaceWidth; ++x)
            surface.At(x, y) = static_cast<uint8_t>((x * 7 + y * 13) % 256);
    return surface;
}

TEST(DibXY, StoredRowsAreDrawnBottomUp) {
    TSurface surface;
    // Stored rows hold 10 to 13, 20 to 23 and 30 to 33. The top screen row is therefore stored row
    // 2, with 33 at its right end.
    const TSprite sprite = MakeSprite(4, 3, [](int i, int j) { return 10 * (i + 1) + j; });
    DibXY(surface, 100, 50, sprite, KeyNone, 0, 0, 0);
    EXPECT_EQ(surface.At(100, 52), 10); // stored row 0 is the bottom row on screen
    EXPECT_EQ(surface.At(103, 50), 33);
}

TEST(DibXY, StopsEachRowAtColumn640) {
    TSurface surface;
    const TSprite sprite(44, 44, 7);
    DibXY(surface, 620, 100, sprite, KeyNone, 0, 0, 0);
    EXPECT_EQ(surface.At(639, 100), 7);
    // Only 20 of the 44 columns fit. The loop below runs to row 144, one past the sprite, because
    // an overrun of the last row would land there.
    EXPECT_EQ(surface.At(639, 143), 7);
    // Nothing wraps into the start of the following rows.
    for (int y = 100; y <= 144; ++y)
        for (int x = 0; x < 30; ++x) ASSERT_EQ(surface.At(x, y), 0) << x << "," << y;
}

TEST(DibXY, CutsSpritesHangingOffTheOtherEdges) {
    TSurface surface;
    const TSprite sprite(44, 44, 9);
    // At (-20, -30) just 24 columns and 14 rows remain, so the last pixel drawn is (23, 13). At y
    // = 460 the 20 rows down to 479 remain.
    DibXY(surface, -20, -30, sprite, KeyNone, 0, 0, 0);
    DibXY(surface, 10, 460, sprite, KeyNone, 0, 0, 0);
    EXPECT_EQ(surface.At(0, 0), 9);
    EXPECT_EQ(surface.At(23, 13), 9);
    EXPECT_EQ(surface.At(24, 14), 0);
    EXPECT_EQ(surface.At(53, 479), 9);
    EXPECT_EQ(surface.At(639, 479), 0); // no wrap from the row past the last one
}

TEST(DibXY, ColourKeys) {
    // Bottom-left (first stored) pixel 5, a pixel of 0 and a pixel of 8.
    const TSprite sprite = MakeSprite(4, 1, [](int, int j) { return std::array{5, 0, 8, 5}[j]; });
    struct Case {
        int Key;
        std::array<int, 4> Expected; // 99: untouched
    };
    for (const Case& c :
         {Case{KeyFirstPixel, {99, 0, 8, 99}}, Case{KeyNone, {5, 0, 8, 5}}, Case{8, {5, 0, 99, 5}}}) {
        TSurface surface;
        // The fill value 99 occurs nowhere in the sprite, so a drawn 0 can be told from a skipped
        // pixel.
        surface.Fill(99);
        DibXY(surface, 0, 0, sprite, c.Key, 0, 0, 0);
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(surface.At(x, 0), c.Expected[x]) << "key " << c.Key << " x " << x;
    }
}

TEST(DibXY, ShiftsOnlyPixelsInsideTheRange) {
    struct Case {
        int Pixel, Shift, Expected;
    };
    // The stored pixel decides whether the shift applies, not the result: 224 - 80 gives 144, far
    // below the range. Sums wrap at 256, so 230 + 48 = 278 becomes 22.
    for (const Case& c : {Case{230, -32, 198}, Case{0, -32, 0}, Case{240, -32, 240}, Case{224, -80, 144},
                          Case{238, -16, 222}, Case{223, -16, 223}, Case{230, 0, 230}, Case{230, 48, 22}}) {
        TSurface surface;
        const TSprite sprite(4, 1, static_cast<uint8_t>(c.Pixel));
        DibXY(surface, 0, 0, sprite, KeyNone, c.Shift, 224, 238);
        EXPECT_EQ(surface.At(0, 0), c.Expected) << c.Pixel << " shifted by " << c.Shift;
    }
}

TEST(FadeXY, DarkensTheRangeAndClampsAtLow) {
    struct Case {
        int Under, Expected;
    };
    // Fading takes 6 from pixels between 224 and 238 but never goes below 224: 226 would become
    // 220 and is held at 224. Values outside, such as 239, stay as they are.
    for (const Case& c :
         {Case{230, 224}, Case{226, 224}, Case{238, 232}, Case{224, 224}, Case{100, 100}, Case{239, 239}}) {
        TSurface surface;
        surface.Fill(static_cast<uint8_t>(c.Under));
        // The sprite gives only the shape of the shadow; its own pixel value 1 is never written.
        FadeXY(surface, 10, 10, TSprite(4, 4, 1), KeyNone, 6, 224, 238);
        EXPECT_EQ(surface.At(11, 11), c.Expected) << c.Under;
        EXPECT_EQ(surface.At(9, 9), c.Under);
    }
}

TEST(FadeXY, FollowsTheSpriteShapeAndStopsAtColumn640) {
    TSurface surface;
    surface.Fill(230);
    // Key colour 3 in the bottom-left corner; ink 1 elsewhere.
    const TSprite sprite = MakeSprite(44, 2, [](int i, int j) { return i == 0 && j == 0 ? 3 : 1; });
    // Stored row 0 is the bottom row, so the key pixel falls at (620, 1). The two rows lie at y =
    // 0 and 1, and an overrun would show at the start of rows 1 and 2.
    FadeXY(surface, 620, 0, sprite, KeyFirstPixel, 6, 224, 238);
    EXPECT_EQ(surface.At(620, 1), 230); // the key pixel casts no shadow
    EXPECT_EQ(surface.At(621, 1), 224);
    EXPECT_EQ(surface.At(639, 0), 224);
    EXPECT_EQ(surface.At(0, 1), 230);
    EXPECT_EQ(surface.At(0, 2), 230);
}

TEST(GrabSprite, DrawingTheGrabBackLeavesTheSurfaceUnchanged) {
    TSurface surface = PatternSurface();
    const TSurface before = surface;
    TSprite scratch(44, 44);
    // The last position hangs over the right edge and ends exactly at the bottom row, so columns
    // outside the surface must survive the round trip without harm.
    for (auto [x, y] : {std::pair{0, 0}, std::pair{300, 200}, std::pair{620, 436}}) {
        GrabSprite(surface, x, y, scratch);
        DibXY(surface, x, y, TSprite(44, 44, 3), KeyNone, 0, 0, 0);
        DibXY(surface, x, y, scratch, KeyNone, 0, 0, 0);
        EXPECT_EQ(surface, before) << x << "," << y;
    }
}

TEST(GrabSprite, ReadsRowsBottomUp) {
    const TSurface surface = PatternSurface();
    TSprite scratch(8, 5);
    GrabSprite(surface, 40, 30, scratch);
    // Five rows from y = 30 end at y = 34, which becomes stored row 0, the order in which DibXY
    // draws them back.
    EXPECT_EQ(scratch.Stored(0, 0), surface.At(40, 34));
    EXPECT_EQ(scratch.Shown(7, 0), surface.At(47, 30));
}

TEST(CopyArea, CopiesOnlyTheRectangleCutToTheSurface) {
    const TSurface from = PatternSurface();
    TSurface to;
    CopyArea(from, to, {630, 470, 700, 500});
    // The pattern is nonzero at both points checked, so the 0 at column 629 shows that nothing
    // left of the rectangle was copied.
    EXPECT_EQ(to.At(635, 475), from.At(635, 475));
    EXPECT_EQ(to.At(629, 475), 0);
}

TEST(FrameRect, OutlinesTheOuterEdgeOnly) {
    TSurface surface;
    // Right and bottom are exclusive, so the last framed row and column are 362. This frame lies
    // one pixel outside the board area and leaves its first pixel (10, 10) alone.
    FrameRect(surface, {9, 9, 363, 363}, 4);
    for (int k : {9, 100, 362}) {
        EXPECT_EQ(surface.At(k, 9), 4);
        EXPECT_EQ(surface.At(9, k), 4);
        EXPECT_EQ(surface.At(k, 362), 4);
        EXPECT_EQ(surface.At(362, k), 4);
    }
    EXPECT_EQ(surface.At(10, 10), 0);
    EXPECT_EQ(surface.At(363, 100), 0);
}

} // namespace
