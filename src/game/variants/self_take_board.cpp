/*
 * Extends standard chess with captures of one's own pieces. The list and VerifyMove both exclude
 * the mover's own king as a target and both refuse a move that leaves that king in check; playing
 * the move and judging the game stay with the base class.
 */
#include "game/variants/self_take_board.h"

#include "game/chess_moves.h"

void TSelfTakeBoard::AddMove(TMoveList& list, int fromFile, int fromRank, int toFile, int toRank) {
    AddCandidate(list, SquareOf(fromFile, fromRank), SquareOf(toFile, toRank));
}

int TSelfTakeBoard::GetMoveList(TMoveList& list) {
    list.Clear();
    bool black = BlackToMove();
    int ownKing = black ? BKing : WKing;
    for (int square = 11; square <= 88; ++square) {
        if (!IsOnBoard(square) || !OwnPiece(Board[square], black)) continue;
        auto add = [&](int to) { AddMove(list, FileOf(square), RankOf(square), FileOf(to), RankOf(to)); };
        // Replaces the enemy-only test of standard chess, so a friendly piece may be a target as
        // well.
        ChessLikeCandidates(
            Board, square, [ownKing](int code) { return code != ownKing; }, add);
        // Castling only has to leave the king safe where it lands, which AddMove tests.
        if (Board[square] == ownKing) UncheckedCastlingCandidates(Board, square, add);
    }
    return list.GetCount();
}

int TSelfTakeBoard::VerifyMove(TMove move) {
    int from = move.From, to = move.To;
    if (!IsOnBoard(from)) return 299;
    if (!IsOnBoard(to)) return 300;
    bool black = BlackToMove();
    if (from == to || !OwnPiece(Board[from], black)) return 299;
    // Tested before the shape, so aiming at the own king gives 33 whatever piece moves.
    if (Board[to] == (black ? BKing : WKing)) return 33;
    int code = ChessShapeCode(Board, from, to);
    return code != 0 ? code : LeavesKingInCheck(move);
}
