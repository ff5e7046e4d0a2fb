#pragma once
#include "searcher_fixture.h"

// A chess searcher that opens its inner routines to the tests and records the deepest ply whose position
// a move was made into.
class TProbeSearcher : public TChessSearcher {
  public:
    using TChessSearcher::TChessSearcher;
    using TSearcher::ExtensionsHere;
    using TSearcher::Minimax;
    using TSearcher::MinimaxZero;
    using TSearcher::PutLosingCapturesLast;
    using TSearcher::RewardQuietMoves;
    using TSearcher::StoreKiller;
    using TSearcher::ToChild;
    using TSearcher::UpdateHistory;

    int MakeMove(unsigned int* dst, TMove& move, const unsigned int* src) override {
        const unsigned int* first = &PlyPositions[0][0];
        if (dst >= first && dst < first + 2 * MaxPly * SearchPositionSize)
            DeepestPly = std::max(DeepestPly, static_cast<int>((dst - first) / SearchPositionSize));
        return TChessSearcher::MakeMove(dst, move, src);
    }
    int DeepestPly = -1;
};
