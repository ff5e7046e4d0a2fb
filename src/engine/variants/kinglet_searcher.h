#pragma once
#include "engine/searcher.h"

// Kinglet: no check, kings are ordinary men that may be taken (a side may have several or none), a pawn
// reaching the last rank becomes a king, and a side without pawns has lost.
class TKingletSearcher : public TSearcher {
  public:
    explicit TKingletSearcher(int hashSizeK, const TLogSettings& logs = NoLogs);

    void SetEvaluationParameters(const int* params) override;
    int SetInitialPosition(const TChessBoard& board) override;
    int IsCheck(unsigned int* pos) override;
    int GetMoveList(unsigned int* pos, TMove* list) override;
    int GetQuickMoveList(unsigned int* pos, TMove* list) override;
    int Evaluate(unsigned int* pos, int alpha, int beta) override;
    int WinnerWhenNoMoves(unsigned int* pos) override;

    // Kept apart from EvaluationParameters; the Kinglet evaluation reads neither.
    int KingletParameters[7] = {};

  protected:
    std::unique_ptr<TChessBoard> NewBoard(const TPosition& position) const override;
};
