#include "game/loaded_game.h"

void RestartGameFrom(TChessBoard& board, const TPosition& position) {
    TChessBoard fromPosition(position);
    if (fromPosition.GetFEN(0, 0) == StandardStartFen)
        board = TChessBoard();
    else
        board = fromPosition;
}

bool IsPlayablePosition(TChessBoard& board, const TPosition& position) {
    if (board.VariantName() == "Kinglet") return true;
    int whiteKings = 0, blackKings = 0;
    for (int square = 11; square <= 88; ++square) {
        whiteKings += IsOnBoard(square) && position[square] == WKing;
        blackKings += IsOnBoard(square) && position[square] == BKing;
    }
    if (whiteKings != 1 || blackKings != 1) return false;
    // With the other side to move, a check means the side to move could take that king.
    TPosition otherSideToMove = position;
    otherSideToMove[SideToMove] = position[SideToMove] ? 0 : 1;
    TChessBoard saved = board;
    board = TChessBoard(otherSideToMove);
    bool kingExposed = board.IsCheck() != 0;
    board = saved;
    return !kingExposed;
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
