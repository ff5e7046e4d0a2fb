#pragma once
#include "game/chess_board.h"

// Kinglet: no check, kings may be taken, pawns always promote to kings, and a side that loses its last pawn
// loses the game.
class TKingletBoard : public TChessBoard {
  public:
    using TChessBoard::TChessBoard;

    void MakeMove(TMove move, int record) override;
    int VerifyMove(TMove move) override;
    int GameStatus() override;
    std::string VariantName() const override { return "Kinglet"; }
    int GetMoveList(TMoveList& list) override;

  private:
    void AddMove(TMoveList& list, int fromFile, int fromRank, int toFile, int toRank);
    int PawnCount(int pawnCode) const;
};
