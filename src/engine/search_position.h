#pragma once
#include "game/move.h"

// The searcher's own position: the 89 cells of the board's position array, a few off-board cells reused for
// king squares, castled flags and the hash index, and the piece lists from cell 90 on.
constexpr int SearchPositionSize = 214;

// The deepest ply any node may have; every per-ply store has this many entries.
constexpr int MaxPly = 100;

// Slots of a move list, index 0 unused. A side has at most 16 men; with the king's 8 steps and 2 castlings
// and 27 targets for each other man (a queen's most) no generator can write past this.
constexpr int MaxMoveListSize = 1 + 10 + 15 * 27;

enum SearchCell : int {
    WhiteKingSquare = 19,
    BlackKingSquare = 20,
    LastToSquare = 29,
    WhiteCastled = 39,
    BlackCastled = 40,
    HashIndexCell = 49,
    // The table lock of the position, kept move by move as the index is.
    HashLockCell = 50,
};

// Count cell of each piece list; the squares follow it, 1-based.
enum PieceListCell : int {
    WhitePawnList = 90,
    WhiteKnightList = 99,
    WhiteBishopList = 110,
    WhiteRookList = 121,
    WhiteQueenList = 132,
    WhiteKingList = 142,
    BlackPawnList = 152,
    BlackKnightList = 161,
    BlackBishopList = 172,
    BlackRookList = 183,
    BlackQueenList = 194,
    BlackKingList = 204,
};

// Room in each list: eight pawns, and for the other men two (or one queen) plus eight promotions.
constexpr int PawnListRoom = 8;
constexpr int MinorOrRookListRoom = 10;
constexpr int QueenOrKingListRoom = 9;

// The list cell of a piece code (0 for codes that are not pieces). A table: the make-move and check
// routines ask for it at every move.
struct TListCells {
    int Of[BKing + 1] = {};
    constexpr TListCells() {
        Of[WPawn] = WhitePawnList;
        Of[WKnight] = WhiteKnightList;
        Of[WBishop] = WhiteBishopList;
        Of[WRook] = WhiteRookList;
        Of[WQueen] = WhiteQueenList;
        Of[WKing] = WhiteKingList;
        Of[BPawn] = BlackPawnList;
        Of[BKnight] = BlackKnightList;
        Of[BBishop] = BlackBishopList;
        Of[BRook] = BlackRookList;
        Of[BQueen] = BlackQueenList;
        Of[BKing] = BlackKingList;
    }
};
inline constexpr TListCells ListCells{};

constexpr int ListCellOf(int code) {
    return static_cast<unsigned int>(code) <= BKing ? ListCells.Of[code] : 0;
}

constexpr int ListRoomOf(int code) {
    switch (PieceType(code)) {
    case 1: return PawnListRoom;
    case 2:
    case 3:
    case 4: return MinorOrRookListRoom;
    default: return QueenOrKingListRoom;
    }
}

constexpr bool IsPieceCode(int code) {
    return (code >= WPawn && code <= WKing) || (code >= BPawn && code <= BKing);
}

// Column of a piece code in the hash key tables: White 0..5, Black 6..11.
constexpr int KeyColumn(int code) {
    return code < Empty ? code - 1 : code - 95;
}

// On-board test for any index a step from a square can produce (-21 .. 109).
struct TBoardEdge {
    bool Inside[131] = {};
    constexpr TBoardEdge() {
        for (int file = 1; file <= 8; ++file)
            for (int rank = 1; rank <= 8; ++rank) Inside[file * 10 + rank + 21] = true;
    }
    constexpr bool operator()(int index) const { return Inside[index + 21]; }
};
inline constexpr TBoardEdge OnBoard{};
