/*
 * Checks the program's numbered bitmaps, their shared palette and the lookups that turn settings
 * into bitmap numbers. AllGroups lists the bitmaps with the size, index range and transparency
 * expected of them, and several tests walk that list, loading each bitmap afresh. Palette supplies
 * the one colour table the bitmaps must share, and Brightness orders its entries. Recolouring
 * works by adding multiples of 16 to pixel indexes, so much here guards the ramps, runs of 15
 * indexes from dark to light, and the key and outline indexes that stay out of them.
 */
#include "gfx/bitmap_resources.h"
#include "gfx/palette.h"

#include <gtest/gtest.h>

#include <set>

namespace {

struct TBitmapGroup {
    const char* Role;
    std::vector<int> Numbers;
    int Width, Height;
    int Low, High; // the ramp its recolourable pixels use
    bool Keyed;    // drawn with the colour of its bottom-left pixel transparent
};

// Both ends are included: Range(1000, 1010) gives eleven numbers. A last below first gives an
// empty list.
std::vector<int> Range(int first, int last) {
    std::vector<int> numbers;
    for (int n = first; n <= last; ++n) numbers.push_back(n);
    return numbers;
}

std::vector<TBitmapGroup> AllGroups() {
    std::vector<TBitmapGroup> groups;
    for (int set = 0; set < PieceSetCount; ++set)
        groups.push_back(
            {"pieces", {PieceSetBitmaps[set].begin(), PieceSetBitmaps[set].end()}, 44, 44, 224, 238, true});
    std::vector<int> squares;
    for (const auto& pair : BoardBitmaps) squares.insert(squares.end(), pair.begin(), pair.end());
    // The range 0 to 255 admits every byte, so the ramp test sets no limit on the board squares;
    // they are still held to the size and the palette.
    groups.push_back({"squares", squares, 44, 44, 0, 255, false});
    groups.push_back({"tiles", {TileBitmaps.begin(), TileBitmaps.end()}, 120, 120, 224, 238, false});
    groups.push_back({"tall panels", {AnalysisPanelBitmap, GamesPanelBitmap}, 180, 226, 160, 174, false});
    groups.push_back({"move panel", {MovePanelBitmap}, 180, 111, 160, 174, false});
    groups.push_back({"clock", Range(1000, 1010), 16, 27, 224, 238, true});
    groups.push_back({"glyphs", {GlyphBitmaps.begin(), GlyphBitmaps.end()}, 12, 19, 224, 238, true});
    return groups;
}

const TColourTable& Palette() {
    // Loaded on the first call and kept, so each comparison uses the same table and the returned
    // reference stays valid.
    static const TColourTable table = LoadBitmapResource(ReferenceBitmap).value().Colours;
    return table;
}

int Brightness(int index) {
    // A weighted sum in which green counts most and blue least, close to how bright the eye finds
    // them. Red 10, green 20, blue 30 gives 30 + 120 + 30 = 180. Only the order of two results
    // matters.
    const TRgb c = PaletteColour(Palette(), index);
    return 3 * c.Red + 6 * c.Green + c.Blue;
}

TEST(Artwork, EveryBitmapLoadsAtItsSizeInTheOnePalette) {
    for (const auto& group : AllGroups())
        for (int number : group.Numbers) {
            const auto sprite = LoadBitmapResource(number);
            // The check has to stop the test here, because the lines below read through the
            // sprite.
            ASSERT_TRUE(sprite) << number;
            EXPECT_EQ(sprite->Width, group.Width) << number;
            EXPECT_EQ(sprite->Height, group.Height) << number;
            // At one byte a pixel, a width divisible by four fills whole four-byte units, so rows
            // need no padding.
            EXPECT_EQ(sprite->Width % 4, 0) << number;
            EXPECT_EQ(sprite->Colours, Palette()) << number;
        }
    // An unknown number must give an empty result, not some substitute picture.
    EXPECT_FALSE(LoadBitmapResource(4242));
}

TEST(Artwork, PixelsStayInTheirRampOrBlack) {
    for (const auto& group : AllGroups())
        for (int number : group.Numbers) {
            const TSprite sprite = LoadBitmapResource(number).value();
            // The first stored pixel is the bottom-left one and holds the key. For bitmaps without
            // a key, -1 matches no byte, so no pixel is excused.
            const int key = group.Keyed ? sprite.Pixels.front() : -1;
            for (uint8_t p : sprite.Pixels)
                if (p != key && p != OutlineIndex) {
                    ASSERT_TRUE(p >= group.Low && p <= group.High)
                        << group.Role << " " << number << ": " << int(p);
                }
        }
}

TEST(Artwork, KeyedBitmapsHaveTheKeyInEveryCornerAndAnInkedInside) {
    for (const auto& group : AllGroups()) {
        if (!group.Keyed) continue;
        for (int number : group.Numbers) {
            const TSprite s = LoadBitmapResource(number).value();
            const uint8_t key = s.Stored(0, 0);
            // Stored counts rows from the bottom and Shown from the top, so these reads together
            // cover all four corners.
            EXPECT_EQ(s.Shown(0, 0), key) << number;
            EXPECT_EQ(s.Shown(s.Width - 1, 0), key) << number;
            EXPECT_EQ(s.Shown(s.Width - 1, s.Height - 1), key) << number;
            EXPECT_LT(key, RampOlive) << number << ": the key must not be a recolourable index";
            const auto inked =
                std::count_if(s.Pixels.begin(), s.Pixels.end(), [&](uint8_t p) { return p != key; });
            // More inked pixels than one row is wide, so a piece 44 wide needs at least 45; a
            // blank bitmap fails.
            EXPECT_GT(inked, s.Width) << number;
        }
    }
}

TEST(Palette, RampsGradeFromDarkToLight) {
    // Each number is the first index of a ramp. Offsets 0 to 14 must grow strictly brighter; the
    // sixteenth index of the block is not part of the ramp.
    for (int ramp : {RampOlive, RampPanel, RampRed, RampGreen, RampBlue, RampGrey, RampDeepGreen, 16, 32, 48})
        for (int k = 1; k < 15; ++k)
            EXPECT_GT(Brightness(ramp + k), Brightness(ramp + k - 1)) << ramp << "+" << k;
    EXPECT_EQ(PaletteColour(Palette(), 0), (TRgb{0, 0, 0}));
    // The nearest entry must equal the field colour exactly, so the palette has to contain it and
    // not just something close.
    EXPECT_EQ(PaletteColour(Palette(), NearestPaletteIndex(Palette(), FieldColour)), FieldColour);
}

TEST(Palette, RampsHaveTheirHues) {
    auto colour = [](int index) { return PaletteColour(Palette(), index); };
    const TRgb red = colour(RampRed + 10), green = colour(RampGreen + 10), blue = colour(RampBlue + 10);
    // One entry stands for each ramp, and the gap must exceed 60: with green at 50, red must be
    // 111 or more.
    EXPECT_GT(red.Red, red.Green + 60);
    EXPECT_GT(green.Green, green.Red + 60);
    EXPECT_GT(blue.Blue, blue.Red + 60);
    const TRgb grey = colour(RampGrey + 7);
    EXPECT_LT(std::abs(grey.Red - grey.Blue), 12);
    const TRgb gold = colour(RampPanel + 12), olive = colour(RampOlive + 12);
    EXPECT_GT(gold.Red, gold.Blue + 80);
    EXPECT_GT(olive.Green, olive.Blue + 80);
}

// A piece recoloured for any side's colour setting lands wholly in one ramp, so White and Black
// pieces of every colour choice are whole pictures, never a mix of hues.
TEST(Artwork, PiecesRecolourIntoEveryTargetRamp) {
    for (int colour = 0; colour >= -5; --colour) {
        // The ramp and the pixels shift by the same amount. At colour -5 that is 80 down, so index
        // 230 becomes 150.
        const int ramp = RampGrey + 16 * colour;
        for (int set = 0; set < PieceSetCount; ++set)
            for (int number : PieceSetBitmaps[set]) {
                const TSprite s = LoadBitmapResource(number).value();
                for (uint8_t p : s.Pixels) {
                    // The key and the outline are not recoloured, so they are left out of the ramp
                    // check.
                    if (p == s.Pixels.front() || p == OutlineIndex) continue;
                    const int shifted = (p + 16 * colour) & 255;
                    ASSERT_TRUE(shifted >= ramp && shifted <= ramp + 14) << number << " colour " << colour;
                }
            }
    }
}

// How many pixels differ in shape (inked or not) between two sprites of one size.
int ShapeDifference(const TSprite& a, const TSprite& b) {
    int differ = 0;
    // Each sprite is compared with its own key, so two inked pixels of different colours count as
    // the same shape. The loop runs over the pixels of a, so b must hold at least as many.
    for (size_t k = 0; k < a.Pixels.size(); ++k)
        differ += (a.Pixels[k] != a.Pixels.front()) != (b.Pixels[k] != b.Pixels.front());
    return differ;
}

// Counts any differing index, colour as well as shape; as above, b must be at least as large as a.
int PixelDifference(const TSprite& a, const TSprite& b) {
    int differ = 0;
    for (size_t k = 0; k < a.Pixels.size(); ++k) differ += a.Pixels[k] != b.Pixels[k];
    return differ;
}

TEST(Artwork, PiecesDifferWithinASetAndBetweenSets) {
    std::vector<TSprite> all;
    for (int set = 0; set < PieceSetCount; ++set)
        for (int number : PieceSetBitmaps[set]) all.push_back(LoadBitmapResource(number).value());
    for (size_t a = 0; a < all.size(); ++a)
        for (size_t b = a + 1; b < all.size(); ++b) {
            EXPECT_GT(PixelDifference(all[a], all[b]), 200) << "pieces " << a << " and " << b;
            // Pieces were added set by set, six to a set, so equal quotients mean the same set: 4
            // and 5 share set 0, while 5 and 6 do not. Outlines are compared only within a set,
            // where different pieces must be told apart by shape.
            if (a / 6 == b / 6) {
                EXPECT_GT(ShapeDifference(all[a], all[b]), 60) << "pieces " << a << " and " << b;
            }
        }
}

TEST(Artwork, GlyphsAreDistinct) {
    std::set<std::vector<uint8_t>> seen;
    for (size_t glyph = 0; glyph < GlyphBitmaps.size(); ++glyph)
        if (GlyphTable[glyph] != 'o') // the letter o borrows the glyph of 0
            EXPECT_TRUE(seen.insert(LoadBitmapResource(GlyphBitmaps[glyph]).value().Pixels).second) << glyph;
    std::set<std::vector<uint8_t>> digits;
    for (int n = 1000; n <= 1010; ++n)
        EXPECT_TRUE(digits.insert(LoadBitmapResource(n).value().Pixels).second) << n;
}

TEST(Artwork, SettingsOutsideTheirRangeFallBack) {
    // A set number out of range still yields a real bitmap, but a piece number out of range yields
    // 0, as the call with 9 shows.
    EXPECT_EQ(PieceBitmap(7, 1), 105);
    EXPECT_EQ(PieceBitmap(-1, 6), 101);
    EXPECT_EQ(PieceBitmap(2, 3), 124);
    EXPECT_EQ(PieceBitmap(0, 9), 0);
    EXPECT_EQ(BoardSquareBitmaps(5), (std::array<int, 2>{107, 108}));
    EXPECT_EQ(BoardSquareBitmaps(2), (std::array<int, 2>{901, 903}));
    EXPECT_EQ(TileBitmap(0), 2000);
    EXPECT_EQ(TileBitmap(-3), 1999);
    EXPECT_EQ(GlyphNumber('o'), 28);
    EXPECT_EQ(GlyphNumber('#'), 29);
    // A character without a glyph gives -1, which callers must test before using the result as an
    // index.
    EXPECT_EQ(GlyphNumber('!'), -1);
}

} // namespace
