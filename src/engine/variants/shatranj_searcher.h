#pragma once
#include "engine/searcher.h"

// Shatranj: the elephant (code 3) leaps two squares diagonally, the general (code 5) steps one square
// diagonally, pawns step one square and become generals, there is no castling, and a bare king has lost.
// Elephants keep to the bishop lists and generals to the queen lists.
class TShatranjSearcher : public TSearcher {
  public:
    explicit TShatranjSearcher(int hashSizeK, const TLogSettings& logs = NoLogs);

    int SetInitialPosition(const TChessBoard& board) override;
    int UseAllMovesOnQuiesce(unsigned int* pos) override;
    int IsCheck(unsigned int* pos) override;
    int GetMoveList(unsigned int* pos, TMove* list) override;
    int GetQuickMoveList(unsigned int* pos, TMove* list) override;
    int WinnerWhenNoMoves(unsigned int* pos) override;

    // The side to move has nothing but its king.
    static bool BareKing(const unsigned int* pos);

  protected:
    std::unique_ptr<TChessBoard> NewBoard(const TPosition& position) const override;
};
