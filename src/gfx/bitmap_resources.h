#pragma once
#include "gfx/sprite.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// The artwork, by resource number. The images are compiled into the program, so nothing is read at
// run time.
constexpr int ReferenceBitmap = 105; // its colour table is the palette of every picture
constexpr int AnalysisPanelBitmap = 3000;
constexpr int MovePanelBitmap = 3001;
constexpr int GamesPanelBitmap = 142;
constexpr int ClockColonBitmap = 1010;
constexpr int ClockDigitBitmap(int digit) {
    return 1000 + digit;
}

constexpr int PieceSetCount = 3;
constexpr int BoardCount = 3;
constexpr int BackgroundStyleCount = 2;

// By set, then by piece kind - 1 (pawn, knight, bishop, rook, queen, king).
constexpr std::array<std::array<int, 6>, PieceSetCount> PieceSetBitmaps{{
    {105, 106, 103, 104, 102, 101},
    {801, 803, 800, 805, 802, 804},
    {127, 126, 124, 129, 128, 125},
}};
// By board: light square, dark square.
constexpr std::array<std::array<int, 2>, BoardCount> BoardBitmaps{{{107, 108}, {900, 902}, {901, 903}}};
constexpr std::array<int, BackgroundStyleCount> TileBitmaps{2000, 1999};

// A character's place in this table is its glyph number; the letter o borrows the glyph of 0. The mate
// sign '#' comes last: the analysis box writes mate distances with it.
constexpr std::string_view GlyphTable = "0123456789abcdefghx-.QKRNB=+o#";
constexpr std::array<int, 30> GlyphBitmaps{2020, 2001,  2002, 2003, 2004, 2005, 2006, 2007, 2008, 2029,
                                           2011, 2012,  2013, 2014, 2015, 2016, 2017, 2018, 2030, 2031,
                                           2032, 28437, 114,  118,  115,  113,  120,  121,  2020, 2033};
// The glyph number of a character, or -1 when it has none.
int GlyphNumber(char c);

// Settings outside their range fall back to the first set, the first board and the textured tile.
int PieceBitmap(int pieceSet, int kind);
std::array<int, 2> BoardSquareBitmaps(int chessboard);
int TileBitmap(int backgroundStyle);

// The stored bytes of a bitmap, empty when there is none of that number.
std::span<const uint8_t> EmbeddedBitmap(int number);
std::optional<TSprite> LoadBitmapResource(int number);
// The same, with an empty sprite (which draws nothing) for a missing or unreadable bitmap.
TSprite LoadBitmapOrEmpty(int number);
