#pragma once
#include "game/chess_board.h"

// Self-take chess: standard chess in which a piece may also take a piece of its own side, except its king.
class TSelfTakeBoard : public TChessBoard {
  public:
    using TChessBoard::TChessBoard;

    int VerifyMove(TMove move) override;
    std::string VariantName() const override { return "SelfTake"; }
    int GetMoveList(TMoveList& list) override;

  private:
    void AddMove(TMoveList& list, int fromFile, int fromRank, int toFile, int toRank);
};
