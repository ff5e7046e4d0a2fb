/*
 * Generates and checks the legal moves of standard chess, and offers helpers the variant boards
 * share. Candidates come from the piece shapes; each is played on Board, tested with IsCheck and
 * undone from BackupBoard. VerifyMove judges a single move and returns 0 or a reason code.
 * BackupBoard has one slot, so these trials must not be nested.
 */
#include "game/chess_board.h"
#include "game/chess_moves.h"

#include <cstdlib>

void TChessBoard::AddCandidate(TMoveList& list, int from, int to) {
    BackUpBoard(0);
    TMove move;
    move.From = static_cast<int8_t>(from);
    move.To = static_cast<int8_t>(to);
    MakeMove(move, 0);
    // MakeMove has passed the turn, and IsCheck looks at the side to move, so the turn goes back
    // to the mover first.
    SwitchSide();
    if (!IsCheck()) {
        move.Captured = static_cast<int8_t>(Board[to]);
        list.Add(move);
    }
    // Must happen before returning: the ray walk that offered this square reads Board again to
    // decide whether to go on, and would stop if the trial piece still stood there.
    BackUpBoard(1);
}

void TChessBoard::AddMove(TMoveList& list, int fromFile, int fromRank, int toFile, int toRank) {
    AddCandidate(list, SquareOf(fromFile, fromRank), SquareOf(toFile, toRank));
}

void TChessBoard::AddCastlingMoves(TMoveList& list, int square) {
    int inCheck = -1; // asked once, and only when a castling is possible at all
    UncheckedCastlingCandidates(Board, square, [&](int to) {
        if (inCheck < 0) inCheck = IsCheck();
        // The square the king crosses: from 51 to 71 it is 61. The landing square is tested later
        // by AddCandidate.
        int passed = (square + to) / 2;
        if (!inCheck && !SquareAttackedForKing(square, passed))
            AddMove(list, FileOf(square), RankOf(square), FileOf(to), RankOf(to));
    });
}

// Puts the king on via for the length of one IsCheck call, then restores both squares.
bool TChessBoard::SquareAttackedForKing(int home, int via) {
    int king = Board[home];
    int saved = Board[via];
    Board[via] = king;
    Board[home] = Empty;
    bool attacked = IsCheck() != 0;
    Board[home] = king;
    Board[via] = saved;
    return attacked;
}

int TChessBoard::GetMoveList(TMoveList& list) {
    list.Clear();
    bool black = BlackToMove();
    for (int square = 11; square <= 88; ++square) {
        if (!IsOnBoard(square) || !OwnPiece(Board[square], black)) continue;
        ChessLikeCandidates(
            Board, square, [black](int code) { return EnemyPiece(code, black); },
            [&](int to) { AddCandidate(list, square, to); });
        if (PieceType(Board[square]) == 6) AddCastlingMoves(list, square);
    }
    return list.GetCount();
}

int TChessBoard::IsCheck() {
    bool black = BlackToMove();
    int kingCode = black ? BKing : WKing;
    int king = 0;
    for (int square = 11; square <= 88; ++square)
        if (Board[square] == kingCode && IsOnBoard(square)) king = square;
    // Without a king of the side to move there is nothing to attack.
    if (king == 0) return 0;

    // Added to a white piece code, this gives the code of the opponent's piece.
    int enemy = black ? 0 : BlackOffset;
    auto holds = [&](const TStep& step, int type) {
        int square = StepFrom(king, step);
        return square != 0 && Board[square] == type + enemy;
    };
    // Looks from the king towards the enemy pawns: a white king on 51 is attacked by black pawns
    // on 42 and 62.
    int pawnRank = black ? -1 : 1;
    if (holds({-1, pawnRank}, WPawn) || holds({1, pawnRank}, WPawn)) return 1;
    for (const TStep& step : KnightSteps)
        if (holds(step, WKnight)) return 1;
    for (const TStep& step : KingSteps)
        if (holds(step, WKing)) return 1;
    bool attacked = false;
    auto sliderHits = [&](std::span<const TStep> rays, int slider) {
        ForEachRaySquare(Board, king, rays, [&](int square) {
            attacked |= Board[square] == slider + enemy || Board[square] == WQueen + enemy;
        });
    };
    sliderHits(RookRays, WRook);
    sliderHits(BishopRays, WBishop);
    return attacked ? 1 : 0;
}

int TChessBoard::LeavesKingInCheck(TMove move) {
    BackupBoard = Board;
    MakeMove(move, 0);
    SwitchSide();
    int attacked = IsCheck();
    Board = BackupBoard;
    return attacked ? 2 : 0;
}

int TChessBoard::VerifyMove(TMove move) {
    int from = move.From, to = move.To;
    if (!IsOnBoard(from)) return 299;
    if (!IsOnBoard(to)) return 300;
    if (from == to) return 301;
    int piece = Board[from];
    bool black = BlackToMove();
    if (black && IsWhitePiece(piece)) return 302;
    if (!black && IsBlackPiece(piece)) return 303;
    if (piece == Empty) return 304;
    if (!black && IsWhitePiece(Board[to])) return 305;
    if (black && IsBlackPiece(Board[to])) return 306;

    // The shape is tested first, so the castling tests below see a king move of two files only
    // once its shape is accepted.
    if (int code = ChessShapeCode(Board, from, to)) return code;
    bool castling = PieceType(piece) == 6 && std::abs(FileOf(to) - FileOf(from)) == 2;
    if (castling && IsCheck()) return 22;
    if (castling && SquareAttackedForKing(from, (from + to) / 2)) return 21;
    return LeavesKingInCheck(move);
}
