#pragma once
#include <string>

// Material of a piece code for the draw rule: pawn 1, knight 3, bishop 3, rook 5, queen 9; the king and
// empty squares 0.
int MaterialValue(int pieceCode);

// Whether the computer accepts a draw when it is behind by 'deficit' (the opponent's material minus its
// own) after 'halfMoves' half-moves: behind by 2 before move 40, by 1 before move 80, level after that.
bool AcceptsDraw(int deficit, int halfMoves);

// The "Game Over" box text of a finished game, empty for a status that is not announced. A resignation
// (status 11) names the side that resigned, 0 White or 1 Black.
std::string GameOverText(int status, int resignedSide);

// The result line sent to the engine host, empty when nothing is sent.
std::string EngineResultLine(int status);
