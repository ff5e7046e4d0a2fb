#pragma once
#include "engine/searcher.h"

#include <initializer_list>

// Sets the move-ordering value of each piece type from the pawn up, alike for both colours, with its tenth.
inline void SetPieceValues(TSearcher& searcher, std::initializer_list<int> fromPawnUp) {
    int type = WPawn;
    for (int value : fromPawnUp) {
        searcher.PieceValue[type] = searcher.PieceValue[type + BlackOffset] = value;
        searcher.PieceValueTenth[type] = searcher.PieceValueTenth[type + BlackOffset] = value / 10;
        ++type;
    }
}
