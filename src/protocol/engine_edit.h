#pragma once
#include "game/chess_board.h"

#include <string>

// A position the host builds with "edit": the squares it names, one token at a time, with the colour
// switched by "c" and the whole array emptied by "#".
struct TEditPosition {
    TPosition Position{};
    bool Black = false; // colour of the pieces placed next
    int Piece = Empty;  // piece of the previous token
};

// Applies one token of edit mode other than the closing ".". A token whose second and third characters
// are no square changes nothing. sideToMove is the game board's, copied into the state cells.
void ApplyEditToken(TEditPosition& edit, const std::string& token, int sideToMove);

// The state cells as the squares imply them: castling rights only for kings and rooks at home, no
// en-passant file, no reversible moves yet.
void SetEditStateCells(TPosition& position, int sideToMove);

// The rules and the searcher need one king of each side, no pawn on a last rank and a side not to move
// whose king is safe; a position without them is refused.
bool IsPlayableEditPosition(const TPosition& position);
