#pragma once
#include "game/chess_board.h"

#include <string>

// The FEN of the board's position as other programs read it: the castling rights in the published order
// K, Q, k, q ("-" in Shatranj, which has no castling) and the fullmove number the game has reached. GetFEN
// keeps the program's own order, Q before K, for the texts it compares and the opening book's keys.
std::string ExportFEN(const TChessBoard& board);
