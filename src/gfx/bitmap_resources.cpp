/*
 * Maps settings, piece kinds and characters to artwork numbers, and decodes the bytes of a number
 * into a sprite. Indices are checked before each table is read, so a bad setting cannot reach past
 * its end.
 */
#include "gfx/bitmap_resources.h"

#include "gfx/bmp_format.h"

int GlyphNumber(char c) {
    // Case matters: 'b' gives 11, the file, and 'B' gives 25, the bishop.
    const size_t at = GlyphTable.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

int PieceBitmap(int pieceSet, int kind) {
    if (kind < 1 || kind > 6) return 0;
    if (pieceSet < 0 || pieceSet >= PieceSetCount) pieceSet = 0;
    return PieceSetBitmaps[pieceSet][kind - 1];
}

std::array<int, 2> BoardSquareBitmaps(int chessboard) {
    return BoardBitmaps[chessboard >= 0 && chessboard < BoardCount ? chessboard : 0];
}

int TileBitmap(int backgroundStyle) {
    return TileBitmaps[backgroundStyle >= 0 && backgroundStyle < BackgroundStyleCount ? backgroundStyle : 1];
}

std::optional<TSprite> LoadBitmapResource(int number) {
    const auto bytes = EmbeddedBitmap(number);
    if (bytes.empty()) return std::nullopt;
    return ReadBmp(bytes);
}

TSprite LoadBitmapOrEmpty(int number) {
    return LoadBitmapResource(number).value_or(TSprite{});
}
