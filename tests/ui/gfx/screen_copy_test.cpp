/*
 * Checks how a palette surface becomes enlarged 32-bit pixels for the screen, and which whole
 * enlargement factor is chosen for a given pixel ratio and screen size.
 */
#include "ui/gfx/screen_copy.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(ExpandToRgb32, RepeatsEachPixelAsAWholeBlock) {
    TSurface surface;
    surface.At(10, 20) = 7;
    surface.At(11, 20) = 8;
    TColourTable palette{};
    // A palette entry takes four bytes, blue first, then green and red. The result is always
    // opaque here, hence the leading ff.
    palette[4 * 7 + 2] = 0x12, palette[4 * 7 + 1] = 0x34, palette[4 * 7] = 0x56;
    palette[4 * 8 + 2] = 0xff;
    const auto pixels = ExpandToRgb32(surface, palette, {10, 20, 12, 21}, 3);
    ASSERT_EQ(pixels.size(), 6u * 3u);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) EXPECT_EQ(pixels[y * 6 + x], 0xff123456u) << x << "," << y;
        for (int x = 3; x < 6; ++x) EXPECT_EQ(pixels[y * 6 + x], 0xffff0000u) << x << "," << y;
    }
}

TEST(ExpandToRgb32, CutsTheAreaToTheSurface) {
    const TSurface surface;
    const TColourTable palette{};
    // The visible part is 10 by 10, hence 100 pixels. An area wholly outside gives none, and a
    // scale of 0 works like 1.
    EXPECT_EQ(ExpandToRgb32(surface, palette, {630, 470, 700, 500}, 1).size(), 100u);
    EXPECT_TRUE(ExpandToRgb32(surface, palette, {700, 0, 800, 10}, 2).empty());
    EXPECT_EQ(ExpandToRgb32(surface, palette, {0, 0, 2, 2}, 0).size(), 4u);
}

TEST(WholeScale, RoundsDownAndFitsTheScreen) {
    struct Case {
        double Ratio;
        int Width, Height, Scale;
    };
    // Fractions are dropped, and a small screen lowers the factor, as 3.0 to 2 on 1600 by 1200.
    // The result stays between 1 and 16, with 1 for a ratio that is not a number.
    for (const Case& c : {Case{1.0, 1920, 1080, 1}, Case{2.0, 3840, 2160, 2}, Case{1.5, 2880, 1620, 1},
                          Case{3.0, 1600, 1200, 2}, Case{2.0, 800, 600, 1}, Case{0.5, 1920, 1080, 1},
                          Case{1e9, 100000, 100000, 16}, Case{std::nan(""), 1920, 1080, 1}}) {
        EXPECT_EQ(WholeScale(c.Ratio, c.Width, c.Height), c.Scale) << c.Ratio << " " << c.Width;
    }
}

} // namespace
