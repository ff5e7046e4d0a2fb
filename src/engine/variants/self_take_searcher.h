#pragma once
#include "engine/searcher.h"

// Self-take chess: a man may also take a man of its own side, except its own king. Pawns here take only
// enemy men, and castling is offered without looking at check; MakeMove still refuses a move that leaves
// the king attacked.
class TSelfTakeSearcher : public TSearcher {
  public:
    explicit TSelfTakeSearcher(int hashSizeK, const TLogSettings& logs = NoLogs);

    int UseAllMovesOnQuiesce(unsigned int* pos) override;
    int GetMoveList(unsigned int* pos, TMove* list) override;

  protected:
    std::unique_ptr<TChessBoard> NewBoard(const TPosition& position) const override;
};
