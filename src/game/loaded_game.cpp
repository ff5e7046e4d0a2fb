#include "game/loaded_game.h"

void RestartGameFrom(TChessBoard& board, const TPosition& position) {
    TChessBoard fromPosition(position);
    if (fromPosition.GetFEN(0, 0) == StandardStartFen)
        board = TChessBoard();
    else
        board = fromPosition;
}

bool CompleteLoadedPromotion(const TChessBoard& board, TMove& move) {
    int piece = board.GetSquare(move.From);
    bool promotes = (piece == WPawn && RankOf(move.To) == 8) || (piece == BPawn && RankOf(move.To) == 1);
    if (!promotes) return true;
    if (move.Promote == 0) move.Promote = WQueen;
    // Kinglet turns every promotion into a king whatever the move carries.
    if (board.VariantName() == "Kinglet") return true;
    return move.Promote >= WKnight && move.Promote <= WQueen;
}
