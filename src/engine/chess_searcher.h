#pragma once
#include "engine/searcher.h"

// The searcher of standard chess: a side in check must answer the check, even in the quiescence search.
class TChessSearcher : public TSearcher {
  public:
    explicit TChessSearcher(int hashSizeK, const TLogSettings& logs = NoLogs);
    int UseAllMovesOnQuiesce(unsigned int* pos) override;
};
