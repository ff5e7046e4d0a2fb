#pragma once
// The entries of Polyglot opening books: 16 bytes each, highest byte first, sorted by position key:
//     key (8 bytes)  move (2)  weight (2)  learn (4)
// A move packs the target file and rank (bits 0-5), the origin (bits 6-11) and a promotion piece (bits
// 12-14: none, knight, bishop, rook, queen); castling is written as the king taking its own rook (e1h1,
// e1a1, e8h8, e8a8).
#include "game/chess_board.h"

#include <cstdint>
#include <string>
#include <vector>

inline constexpr std::size_t PolyglotEntrySize = 16;

struct TPolyglotEntry {
    std::uint64_t Key = 0;
    std::uint16_t Move = 0;
    std::uint16_t Weight = 0;
    std::uint32_t Learn = 0;
    bool operator==(const TPolyglotEntry&) const = default;
};

TPolyglotEntry DecodePolyglotEntry(const unsigned char* bytes);
void EncodePolyglotEntry(const TPolyglotEntry& entry, unsigned char* bytes);

// What is wrong with a move code as a code, whatever the position: empty for a sound one. The code 0
// (a1a1) is sound: books may hold it, and it stands for no move.
std::string PolyglotMoveCodeFault(std::uint16_t code);

// The code of a legal move of the board (a pawn reaching the last rank names its piece in Promote).
std::uint16_t EncodePolyglotMove(const TChessBoard& board, TMove move);
// The legal move of the board that the code stands for, with Promote set for a promotion; false when the
// code names no legal move there (a queen stands for a promotion that names no piece).
bool DecodePolyglotMove(TChessBoard& board, std::uint16_t code, TMove& move);

// Writes the entries, sorted by key and then by falling weight, as a book file; the previous file stays
// whole if writing fails. False when nothing was written.
bool WritePolyglotFile(const std::string& path, std::vector<TPolyglotEntry> entries);
