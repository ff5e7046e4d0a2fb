#include "game/polyglot_key.h"

namespace {

constexpr std::size_t CastleOffset = 768;
constexpr std::size_t EnPassantOffset = 772;
constexpr std::size_t TurnOffset = 780;

// Black pawn 0, White pawn 1, Black knight 2, ... White king 11; 64 numbers each, a1 first along the ranks.
std::size_t PieceOffset(int code, int square) {
    const std::size_t kind = 2 * static_cast<std::size_t>(PieceType(code) - 1) + (IsWhitePiece(code) ? 1 : 0);
    return 64 * kind + 8 * static_cast<std::size_t>(RankOf(square) - 1) +
           static_cast<std::size_t>(FileOf(square) - 1);
}

struct TCastlingRight {
    int KingSquare, King, KingMoved, RookSquare, Rook, RookMoved;
};
// White short, White long, Black short, Black long: the order of the castling numbers.
constexpr TCastlingRight CastlingRights[] = {
    {51, WKing, WhiteKingMoved, 81, WRook, WhiteKingRookMoved},
    {51, WKing, WhiteKingMoved, 11, WRook, WhiteQueenRookMoved},
    {58, BKing, BlackKingMoved, 88, BRook, BlackKingRookMoved},
    {58, BKing, BlackKingMoved, 18, BRook, BlackQueenRookMoved},
};

bool HasRight(const TPosition& position, const TCastlingRight& right) {
    return position[right.KingMoved] == 0 && position[right.RookMoved] == 0 &&
           position[right.KingSquare] == right.King && position[right.RookSquare] == right.Rook;
}

// The pawn that has just advanced stands on the fifth rank when White is to move, on the fourth for Black.
bool EnPassantCounts(const TPosition& position) {
    const int file = position[EnPassantFile];
    if (file < 1 || file > 8) return false;
    const bool whiteToMove = position[SideToMove] == 0;
    const int rank = whiteToMove ? 5 : 4;
    const int capturer = whiteToMove ? WPawn : BPawn;
    if (position[SquareOf(file, rank)] != (whiteToMove ? BPawn : WPawn)) return false;
    return (file > 1 && position[SquareOf(file - 1, rank)] == capturer) ||
           (file < 8 && position[SquareOf(file + 1, rank)] == capturer);
}

} // namespace

std::uint64_t PolyglotKey(const TPosition& position) {
    std::uint64_t key = 0;
    for (int file = 1; file <= 8; ++file)
        for (int rank = 1; rank <= 8; ++rank) {
            const int square = SquareOf(file, rank);
            const int code = position[square];
            const int type = PieceType(code);
            if (code != Empty && type >= 1 && type <= 6) key ^= PolyglotRandom[PieceOffset(code, square)];
        }
    for (std::size_t right = 0; right < std::size(CastlingRights); ++right)
        if (HasRight(position, CastlingRights[right])) key ^= PolyglotRandom[CastleOffset + right];
    if (EnPassantCounts(position))
        key ^= PolyglotRandom[EnPassantOffset + static_cast<std::size_t>(position[EnPassantFile] - 1)];
    if (position[SideToMove] == 0) key ^= PolyglotRandom[TurnOffset];
    return key;
}
