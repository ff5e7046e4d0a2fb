#pragma once
#include "engine/move_writers.h"

// Castling for a king on its home square that has not moved, with no look at check or attacked squares:
// king side first, then queen side, each when that rook has not moved and the squares between are empty.
// Whether the king may stand on its destination is left to MakeMove.
template <bool White>
void AddUncheckedCastling(movegen::TOrderedWriter& out, const unsigned int* pos, int square) {
    constexpr int home = White ? 51 : 58;
    constexpr int king = movegen::TSide<White>::King;
    if (square != home || pos[White ? WhiteKingMoved : BlackKingMoved] != 0) return;
    if (pos[White ? WhiteKingRookMoved : BlackKingRookMoved] == 0 && pos[home + 10] == Empty &&
        pos[home + 20] == Empty)
        out.Add(home, home + 20, king);
    if (pos[White ? WhiteQueenRookMoved : BlackQueenRookMoved] == 0 && pos[home - 10] == Empty &&
        pos[home - 20] == Empty && pos[home - 30] == Empty)
        out.Add(home, home - 20, king);
}
