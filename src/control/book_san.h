#pragma once
// Reading the move texts of game collections quickly. The board's own reader matches a text against the
// whole legal move list; for the usual SAN forms it is enough to test the few pieces that could make the
// move, which makes the book builder several times faster.
#include "game/chess_board.h"

#include <string_view>

// Translates a SAN text such as "Nbd2", "exd5", "e8=Q+" or "O-O" into a legal move of the board, as
// TranslateAlgebraicMove would. Texts it is unsure of (other notations, ambiguous ones) go to the
// board's reader. Returns 0 with a legal move, nonzero otherwise; 'move' keeps its Promote unless the
// text names a promotion piece.
int TranslateBookMove(TChessBoard& board, std::string_view text, TMove& move);
