#pragma once
// Position keys of Polyglot opening books: the Zobrist hash every Polyglot .bin book is sorted by.
#include "game/chess_board.h"

#include <array>
#include <cstdint>

inline constexpr std::size_t PolyglotRandomCount = 781;
// The published table: pieces from 0, castling rights from 768, en-passant files from 772, White to move at
// 780.
extern const std::array<std::uint64_t, PolyglotRandomCount> PolyglotRandom;

// The key of a standard-chess position. Castling counts as a right while the king and that rook stand unmoved
// on their squares; the en-passant file counts only when a pawn of the side to move stands beside the pawn
// that has just advanced two squares, whether or not the capture would be legal.
std::uint64_t PolyglotKey(const TPosition& position);
