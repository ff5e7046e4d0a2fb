/*
 * Plays Kinglet on top of the standard board by dropping the attack tests. Moves go into the list
 * without a trial, and VerifyMove stops at the shape of the move. Pawn counts decide the end:
 * GetMoveList returns 0 once a side has none, and GameStatus then works out who lost.
 */
#include "game/variants/kinglet_board.h"

#include "game/chess_moves.h"

void TKingletBoard::MakeMove(TMove move, int record) {
    // Overrides whatever the caller chose. The base class adds BlackOffset for a black pawn.
    move.Promote = WKing;
    TChessBoard::MakeMove(move, record);
}

// A promoted pawn is a king and no longer counts, so promoting the last pawn takes the count from
// 1 to 0 and ends the game.
int TKingletBoard::PawnCount(int pawnCode) const {
    return CountPieces(Board, [pawnCode](int code) { return code == pawnCode; });
}

// Nothing is tested: kings are ordinary pieces, so no move is illegal because of an attack.
void TKingletBoard::AddMove(TMoveList& list, int fromFile, int fromRank, int toFile, int toRank) {
    TMove move;
    move.From = static_cast<int8_t>(SquareOf(fromFile, fromRank));
    move.To = static_cast<int8_t>(SquareOf(toFile, toRank));
    move.Captured = static_cast<int8_t>(Board[move.To]);
    list.Add(move);
}

int TKingletBoard::GetMoveList(TMoveList& list) {
    list.Clear();
    // A side without pawns has lost, so the game has no further moves.
    if (PawnCount(WPawn) == 0 || PawnCount(BPawn) == 0) return 0;
    bool black = BlackToMove();
    for (int square = 11; square <= 88; ++square) {
        if (!IsOnBoard(square) || !OwnPiece(Board[square], black)) continue;
        auto add = [&](int to) { AddMove(list, FileOf(square), RankOf(square), FileOf(to), RankOf(to)); };
        ChessLikeCandidates(
            Board, square, [black](int code) { return EnemyPiece(code, black); }, add);
        if (PieceType(Board[square]) == WKing) UncheckedCastlingCandidates(Board, square, add);
    }
    return list.GetCount();
}

int TKingletBoard::VerifyMove(TMove move) {
    int from = move.From, to = move.To;
    if (!IsOnBoard(from)) return 299;
    if (!IsOnBoard(to)) return 300;
    bool black = BlackToMove();
    // Board[to] is read only after both squares are known to be on the board.
    if (from == to || !OwnPiece(Board[from], black) || OwnPiece(Board[to], black)) return 299;
    return ChessShapeCode(Board, from, to);
}

int TKingletBoard::GameStatus() {
    if (Resigned != 2) return 11;
    if (DrawAgreed) return 12;
    if (ThirdRepetition()) return 4;
    TMoveList list;
    if (GetMoveList(list) > 0) return 0;
    // An empty list has two causes, so the pawns are counted again: 6 means white has none, 7 that
    // black has none, and 3 that the mover is stuck.
    if (PawnCount(WPawn) == 0) return 6;
    if (PawnCount(BPawn) == 0) return 7;
    return 3;
}
