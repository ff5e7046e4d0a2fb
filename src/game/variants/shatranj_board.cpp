/*
 * Implements Shatranj with its own move generator, check test and shape codes, while trial moves,
 * history and repetition come from the base class. GetMoveList offers squares by piece type and
 * AddCandidate drops those that leave the king attacked, using the IsCheck defined here.
 * VerifyMove reaches the same rules through PieceCode, so a change to how a piece moves has to be
 * made in the generator, in IsCheck and in PieceCode.
 */
#include "game/variants/shatranj_board.h"

#include "game/chess_moves.h"

#include <cstdlib>

namespace {

constexpr TStep ElephantLeaps[] = {{2, 2}, {-2, -2}, {2, -2}, {-2, 2}};
constexpr TStep GeneralSteps[] = {{-1, -1}, {1, 1}, {-1, 1}, {1, -1}};

} // namespace

void TShatranjBoard::MakeMove(TMove move, int record) {
    TChessBoard::MakeMove(move, record);
}

void TShatranjBoard::AddMove(TMoveList& list, int fromFile, int fromRank, int toFile, int toRank) {
    AddCandidate(list, SquareOf(fromFile, fromRank), SquareOf(toFile, toRank));
}

// Counts for the side to move only. PieceType gives the same number for both colours, so WKing
// serves for black too.
int TShatranjBoard::MoverPiecesBesideKing() const {
    bool black = BlackToMove();
    return CountPieces(Board,
                       [black](int code) { return OwnPiece(code, black) && PieceType(code) != WKing; });
}

// A pawn on file 1 looking left gets file 0, which equals the stored value for no en passant; the
// OnBoard test is what rejects that case.
void TShatranjBoard::AddPawnMoves(TMoveList& list, int square) {
    bool black = BlackToMove();
    int forward = black ? -1 : 1, file = FileOf(square), rank = RankOf(square);
    auto add = [&](int to) { AddMove(list, file, rank, FileOf(to), RankOf(to)); };
    if (int one = StepFrom(square, {0, forward}); one != 0 && IsEmpty(one)) add(one);
    for (int side : {black ? -1 : 1, black ? 1 : -1})
        if (int to = StepFrom(square, {side, forward}); to != 0 && EnemyPiece(Board[to], black)) add(to);
    // Without double steps the en-passant file stays 0 in play; the rule is kept for set-up positions.
    if (rank == (black ? 4 : 5))
        for (int side : {-1, 1})
            if (Board[EnPassantFile] == file + side && OnBoard(file + side, rank + forward))
                add(SquareOf(file + side, rank + forward));
}

int TShatranjBoard::GetMoveList(TMoveList& list) {
    list.Clear();
    // A bare king gets an empty list even if it has squares to go to, which lets GameStatus reach
    // its test for this loss.
    if (MoverPiecesBesideKing() == 0) return 0;
    bool black = BlackToMove();
    for (int square = 11; square <= 88; ++square) {
        if (!IsOnBoard(square) || !OwnPiece(Board[square], black)) continue;
        // The step and ray helpers also offer squares held by the mover's own pieces, so they are
        // filtered here. Pawns do not pass through this filter, because AddPawnMoves tests its own
        // targets.
        auto add = [&](int to) {
            if (!OwnPiece(Board[to], black))
                AddMove(list, FileOf(square), RankOf(square), FileOf(to), RankOf(to));
        };
        switch (PieceType(Board[square])) {
        case 1: AddPawnMoves(list, square); break;
        case 2: ForEachStep(square, KnightSteps, add); break;
        case 3: ForEachStep(square, ElephantLeaps, add); break;
        case 4: ForEachRaySquare(Board, square, RookRays, add); break;
        case 5: ForEachStep(square, GeneralSteps, add); break;
        case 6: ForEachStep(square, KingSteps, add); break;
        default: break;
        }
    }
    return list.GetCount();
}

int TShatranjBoard::IsCheck() {
    bool black = BlackToMove();
    int kingCode = black ? BKing : WKing;
    int king = 0;
    for (int square = 11; square <= 88; ++square)
        if (IsOnBoard(square) && Board[square] == kingCode) king = square;
    // Without a king of the side to move there is nothing to attack.
    if (king == 0) return 0;

    int enemy = black ? 0 : BlackOffset;
    // Searches outwards from the king. This works for knights, elephants, generals and kings
    // because each of their step tables contains the opposite of every step.
    auto heldBy = [&](std::span<const TStep> steps, int type) {
        for (const TStep& step : steps)
            if (int square = StepFrom(king, step); square != 0 && Board[square] == type + enemy) return true;
        return false;
    };
    // Pawns attack one way only, so the search goes up the board for a white king and down for a
    // black one.
    int pawnRank = black ? -1 : 1;
    const TStep pawnAttacks[] = {{-1, pawnRank}, {1, pawnRank}};
    if (heldBy(pawnAttacks, WPawn) || heldBy(KnightSteps, WKnight) || heldBy(ElephantLeaps, WBishop) ||
        heldBy(GeneralSteps, WQueen) || heldBy(KingSteps, WKing))
        return 1;
    bool rookSeen = false;
    ForEachRaySquare(Board, king, RookRays, [&](int square) { rookSeen |= Board[square] == WRook + enemy; });
    return rookSeen ? 1 : 0;
}

// Relies on VerifyMove having refused the mover's own pieces as targets, so an occupied square
// holds an enemy. For white, 52 to 54 gives 30, 52 to 63 gives 18 when that square is empty and 0
// when it is occupied, and 52 to 53 gives 9 when it is occupied.
int TShatranjBoard::PawnCode(int from, int to) const {
    bool black = BlackToMove();
    int df = FileOf(to) - FileOf(from);
    int forward = black ? RankOf(from) - RankOf(to) : RankOf(to) - RankOf(from);
    bool diagonalStep = std::abs(df) == 1 && forward == 1;
    if (forward < 0) return 16;
    if (df == 0 && forward > 1) return 30;
    if (IsEmpty(to)) {
        if (df != 0 && !diagonalStep) return 8;
        bool passantSquare = FileOf(to) == Board[EnPassantFile] && RankOf(to) == (black ? 3 : 6);
        if (diagonalStep && !passantSquare) return 18;
        return 0;
    }
    return diagonalStep ? 0 : 9;
}

int TShatranjBoard::PieceCode(int from, int to) const {
    int d = to - from;
    switch (PieceType(Board[from])) {
    case 1: return PawnCode(from, to);
    case 2: return KnightMoveCode(from, to);
    // Two files and two ranks make 20 + 2 or 20 - 2. Ranks differ by at most 7, so no other pair
    // of squares has these distances; the same holds for 9 and 11 below.
    case 3: return std::abs(d) == 18 || std::abs(d) == 22 ? 0 : 32;
    // 6 is the reason for leaving the rook's lines, 14 the one for jumping a piece.
    case 4: return LineMoveCode(Board, from, to, true, false, 6, 14);
    case 5: return std::abs(d) == 9 || std::abs(d) == 11 ? 0 : 31;
    case 6:
        return std::abs(FileOf(to) - FileOf(from)) <= 1 && std::abs(RankOf(to) - RankOf(from)) <= 1 ? 0 : 1;
    default: return 0;
    }
}

int TShatranjBoard::VerifyMove(TMove move) {
    int from = move.From, to = move.To;
    if (!IsOnBoard(from)) return 299;
    if (!IsOnBoard(to)) return 300;
    bool black = BlackToMove();
    if (from == to || !OwnPiece(Board[from], black) || OwnPiece(Board[to], black)) return 299;
    int code = PieceCode(from, to);
    return code != 0 ? code : LeavesKingInCheck(move);
}

int TShatranjBoard::GameStatus() {
    if (Resigned != 2) return 11;
    if (DrawAgreed) return 12;
    if (ThirdRepetition()) return 4;
    TMoveList list;
    if (GetMoveList(list) > 0) return 0;
    // A bare king loses even when it could still move.
    if (MoverPiecesBesideKing() == 0) return BlackToMove() ? 8 : 9;
    if (IsCheck()) return BlackToMove() ? 1 : 2;
    return 3;
}
