#pragma once
#include "game/chess_board.h"

// Shatranj: the elephant (code 3) leaps two squares diagonally, the general (code 5) steps one square
// diagonally, pawns step one square, there is no castling, and a bare king loses.
class TShatranjBoard : public TChessBoard {
  public:
    using TChessBoard::TChessBoard;

    void MakeMove(TMove move, int record) override;
    int VerifyMove(TMove move) override;
    int IsCheck() override;
    int GameStatus() override;
    std::string VariantName() const override { return "Shatranj"; }
    int GetMoveList(TMoveList& list) override;

  private:
    void AddMove(TMoveList& list, int fromFile, int fromRank, int toFile, int toRank);
    void AddPawnMoves(TMoveList& list, int square);
    // Pieces of the side to move other than its king.
    int MoverPiecesBesideKing() const;
    int PawnCode(int from, int to) const;
    int PieceCode(int from, int to) const;
};
