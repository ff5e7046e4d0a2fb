#pragma once
#include "engine/searcher.h"

// The searcher of standard chess: a side in check must answer the check, even in the quiescence search.
class TChessSearcher : public TSearcher {
  public:
    explicit TChessSearcher(int hashSizeK);
    int UseAllMovesOnQuiesce(unsigned int* pos) override;
};
