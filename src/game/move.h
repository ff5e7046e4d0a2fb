#pragma once
#include <cstdint>
#include <vector>

// Squares are file * 10 + rank with files and ranks 1..8 (a1 = 11, h8 = 88).
constexpr int FileOf(int square) {
    return square / 10;
}
constexpr int RankOf(int square) {
    return square % 10;
}
constexpr int SquareOf(int file, int rank) {
    return file * 10 + rank;
}
constexpr bool IsOnBoard(int square) {
    return square >= 11 && square <= 88 && RankOf(square) >= 1 && RankOf(square) <= 8;
}

// Piece codes: 50 empty, White 1..6 (pawn, knight, bishop, rook, queen, king), Black = White + 100.
enum PieceCode : int {
    Empty = 50,
    WPawn = 1,
    WKnight,
    WBishop,
    WRook,
    WQueen,
    WKing,
    BPawn = 101,
    BKnight,
    BBishop,
    BRook,
    BQueen,
    BKing,
};
constexpr int BlackOffset = 100;
constexpr bool IsWhitePiece(int code) {
    return code < Empty;
}
constexpr bool IsBlackPiece(int code) {
    return code > Empty;
}
constexpr int PieceType(int code) {
    return code % 100;
}
// The White code of the piece a letter names, P N B R Q K in either case; 0 for any other character.
constexpr int PieceTypeOfLetter(char letter) {
    const char upper = letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
    switch (upper) {
    case 'P': return WPawn;
    case 'N': return WKnight;
    case 'B': return WBishop;
    case 'R': return WRook;
    case 'Q': return WQueen;
    case 'K': return WKing;
    default: return 0;
    }
}

// State cells of the 89-cell position array.
enum PositionCell : int {
    SideToMove = 0,
    WhiteQueenRookMoved = 1,
    WhiteKingMoved = 2,
    WhiteKingRookMoved = 3,
    BlackQueenRookMoved = 4,
    BlackKingMoved = 5,
    BlackKingRookMoved = 6,
    EnPassantFile = 7,
    ReversibleCount = 8,
    // Full moves completed before the position: its FEN's fullmove number less one. Black's moves count
    // it up; the rules and the searcher never read it.
    FullMovesPlayed = 9,
};
constexpr int PositionSize = 89;

// One move as a 6-byte value; the searcher reuses Extra for its ordering score.
struct TMove {
    int8_t From = 0;
    int8_t To = 0;
    int8_t Promote = 0;
    int8_t Captured = 0;
    int16_t Extra = 0;

    bool SameSquares(const TMove& other) const { return From == other.From && To == other.To; }
};
static_assert(sizeof(TMove) == 6);

// A list of moves indexed from 1 to Count, growing without limit.
class TMoveList {
  public:
    TMoveList() { Moves.reserve(30); }

    void Clear() {
        Moves.clear();
        Count = 0;
    }
    void Add(const TMove& move) {
        Moves.push_back(move);
        Count = static_cast<int>(Moves.size());
    }
    // Reading outside 1..Count gives an empty move rather than memory beyond the list.
    TMove Get(int index) const { return index >= 1 && index <= Count ? Moves[index - 1] : TMove{}; }
    TMove& operator[](int index) { return Moves.at(index - 1); }
    int GetCount() const { return Count; }

  private:
    int Count = 0;
    std::vector<TMove> Moves;
};
