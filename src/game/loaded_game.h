#pragma once
#include "game/chess_board.h"

#include <string_view>

// Helpers shared by the readers of game files (PGN and the native saved game).

// The FEN text that marks a game as starting from the standard position.
inline constexpr std::string_view StandardStartFen =
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w QKqk - 0 1";

// Starts the board's game afresh from a position; the board keeps its class. The game counts as starting from
// the standard position when the position's FEN is exactly the standard text.
void RestartGameFrom(TChessBoard& board, const TPosition& position);

// Whether the rules can work on the position for the board's variant: one king of each side, and the side
// to move unable to take the enemy king (Kinglet, which plays without check, takes any position). The
// board is left as it was.
bool IsPlayablePosition(TChessBoard& board, const TPosition& position);

// Completes a move read from a file before it is played. A pawn that reaches its last rank without a named
// piece becomes a queen. Returns false when the move names a piece the variant cannot promote to (a pawn, a
// king outside Kinglet, or no piece at all), which would leave an unplayable position.
bool CompleteLoadedPromotion(const TChessBoard& board, TMove& move);
