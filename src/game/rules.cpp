#include "game/chess_board.h"

#include <cstdlib>

namespace {

constexpr int KnightSteps[8][2] = {{1, -2}, {-1, 2}, {1, 2}, {-1, -2}, {2, -1}, {-2, 1}, {2, 1}, {-2, -1}};
constexpr int KingSteps[8][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, 1}, {-1, 1}, {1, -1}};
constexpr int RookRays[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
constexpr int BishopRays[4][2] = {{1, 1}, {-1, -1}, {-1, 1}, {1, -1}};
constexpr int QueenRays[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {-1, 1}, {1, -1}};

bool InRange(int file, int rank) {
    return file >= 1 && file <= 8 && rank >= 1 && rank <= 8;
}

int Sign(int value) {
    return (value > 0) - (value < 0);
}

} // namespace

void TChessBoard::AddCandidate(TMoveList& list, int from, int to) {
    BackUpBoard(0);
    TMove move;
    move.From = static_cast<int8_t>(from);
    move.To = static_cast<int8_t>(to);
    MakeMove(move, 0);
    SwitchSide();
    if (!IsCheck()) {
        move.Captured = static_cast<int8_t>(Board[to]);
        list.Add(move);
    }
    BackUpBoard(1);
}

void TChessBoard::AddMove(TMoveList& list, int fromFile, int fromRank, int toFile, int toRank) {
    AddCandidate(list, SquareOf(fromFile, fromRank), SquareOf(toFile, toRank));
}

void TChessBoard::AddStepMoves(TMoveList& list, int square, const int (*steps)[2], int count) {
    int file = FileOf(square), rank = RankOf(square);
    for (int i = 0; i < count; ++i) {
        int toFile = file + steps[i][0], toRank = rank + steps[i][1];
        if (!InRange(toFile, toRank)) continue;
        int to = SquareOf(toFile, toRank);
        if (IsEmpty(to) || IsEnemy(to)) AddMove(list, file, rank, toFile, toRank);
    }
}

void TChessBoard::AddRayMoves(TMoveList& list, int square, const int (*rays)[2], int count) {
    int file = FileOf(square), rank = RankOf(square);
    for (int i = 0; i < count; ++i) {
        for (int toFile = file + rays[i][0], toRank = rank + rays[i][1]; InRange(toFile, toRank);
             toFile += rays[i][0], toRank += rays[i][1]) {
            int to = SquareOf(toFile, toRank);
            if (IsEmpty(to)) {
                AddMove(list, file, rank, toFile, toRank);
                continue;
            }
            if (IsEnemy(to)) AddMove(list, file, rank, toFile, toRank);
            break;
        }
    }
}

void TChessBoard::AddPawnMoves(TMoveList& list, int square) {
    int file = FileOf(square), rank = RankOf(square);
    int forward = BlackToMove() ? -1 : 1;
    int startRank = BlackToMove() ? 7 : 2;
    int passantRank = BlackToMove() ? 4 : 5;
    int oneStep = rank + forward;
    if (!InRange(file, oneStep)) return;
    if (IsEmpty(SquareOf(file, oneStep))) {
        AddMove(list, file, rank, file, oneStep);
        if (rank == startRank && IsEmpty(SquareOf(file, rank + 2 * forward)))
            AddMove(list, file, rank, file, rank + 2 * forward);
    }
    // White tries the right capture first, Black the left one.
    int firstSide = BlackToMove() ? -1 : 1;
    for (int side : {firstSide, -firstSide})
        if (InRange(file + side, oneStep) && IsEnemy(SquareOf(file + side, oneStep)))
            AddMove(list, file, rank, file + side, oneStep);
    if (rank == passantRank) {
        for (int side : {-1, 1})
            if (Board[EnPassantFile] == file + side && InRange(file + side, oneStep))
                AddMove(list, file, rank, file + side, oneStep);
    }
}

void TChessBoard::AddCastlingMoves(TMoveList& list, int square) {
    bool black = BlackToMove();
    int home = black ? 58 : 51;
    if (square != home || Board[black ? BlackKingMoved : WhiteKingMoved] != 0 || IsCheck()) return;
    int rank = RankOf(home);
    int kingRookCell = black ? BlackKingRookMoved : WhiteKingRookMoved;
    int queenRookCell = black ? BlackQueenRookMoved : WhiteQueenRookMoved;
    if (Board[kingRookCell] == 0 && SquaresEmpty({SquareOf(6, rank), SquareOf(7, rank)}) &&
        !SquareAttackedForKing(home, SquareOf(6, rank)))
        AddMove(list, 5, rank, 7, rank);
    if (Board[queenRookCell] == 0 &&
        SquaresEmpty({SquareOf(4, rank), SquareOf(3, rank), SquareOf(2, rank)}) &&
        !SquareAttackedForKing(home, SquareOf(4, rank)))
        AddMove(list, 5, rank, 3, rank);
}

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
    for (int square = 11; square <= 88; ++square) {
        if (!IsOnBoard(square)) continue;
        int code = Board[square];
        if (code == Empty || (BlackToMove() ? !IsBlackPiece(code) : !IsWhitePiece(code))) continue;
        switch (PieceType(code)) {
        case 1: AddPawnMoves(list, square); break;
        case 2: AddStepMoves(list, square, KnightSteps, 8); break;
        case 3: AddRayMoves(list, square, BishopRays, 4); break;
        case 4: AddRayMoves(list, square, RookRays, 4); break;
        case 5: AddRayMoves(list, square, QueenRays, 8); break;
        case 6:
            AddStepMoves(list, square, KingSteps, 8);
            AddCastlingMoves(list, square);
            break;
        default: break;
        }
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

    int file = FileOf(king), rank = RankOf(king);
    int enemy = black ? 0 : BlackOffset;
    auto holds = [&](int df, int dr, int type) {
        return InRange(file + df, rank + dr) && Board[SquareOf(file + df, rank + dr)] == type + enemy;
    };
    int pawnRank = black ? -1 : 1;
    if (holds(-1, pawnRank, WPawn) || holds(1, pawnRank, WPawn)) return 1;
    for (const auto& step : KnightSteps)
        if (holds(step[0], step[1], WKnight)) return 1;
    for (const auto& step : KingSteps)
        if (holds(step[0], step[1], WKing)) return 1;
    auto rayHits = [&](const int(*rays)[2], int slider) {
        for (int i = 0; i < 4; ++i) {
            for (int f = file + rays[i][0], r = rank + rays[i][1]; InRange(f, r);
                 f += rays[i][0], r += rays[i][1]) {
                int code = Board[SquareOf(f, r)];
                if (code == Empty) continue;
                if (code == slider + enemy || code == WQueen + enemy) return true;
                break;
            }
        }
        return false;
    };
    return rayHits(RookRays, WRook) || rayHits(BishopRays, WBishop) ? 1 : 0;
}

int TChessBoard::VerifyPawn(int from, int to) const {
    bool black = BlackToMove();
    int df = FileOf(to) - FileOf(from);
    int dr = RankOf(to) - RankOf(from);
    int forward = black ? -dr : dr;
    bool diagonalStep = std::abs(df) == 1 && forward == 1;
    if (forward < 0) return 16;
    if (!IsEmpty(to) && !diagonalStep) return 9;
    if (df == 0 && forward == 2) {
        if (RankOf(from) != (black ? 7 : 2)) return 10;
        if (!IsEmpty(from + (black ? -1 : 1))) return 17;
        return 0;
    }
    if (diagonalStep && IsEmpty(to)) {
        bool passantSquare = FileOf(to) == Board[EnPassantFile] && RankOf(to) == (black ? 3 : 6);
        return passantSquare ? 0 : 18;
    }
    if (diagonalStep) return 0;
    return df == 0 && forward == 1 ? 0 : 8;
}

int TChessBoard::VerifySlider(int from, int to, int shapeCode, int blockedCode, bool straight,
                              bool diagonal) const {
    int df = FileOf(to) - FileOf(from);
    int dr = RankOf(to) - RankOf(from);
    bool isStraight = df == 0 || dr == 0;
    bool isDiagonal = std::abs(df) == std::abs(dr);
    if (!((straight && isStraight) || (diagonal && isDiagonal))) return shapeCode;
    int step = Sign(df) * 10 + Sign(dr);
    for (int square = from + step; square != to; square += step)
        if (!IsEmpty(square)) return blockedCode;
    return 0;
}

int TChessBoard::VerifyKing(int from, int to) {
    int df = FileOf(to) - FileOf(from);
    int dr = RankOf(to) - RankOf(from);
    if (std::abs(df) <= 1 && std::abs(dr) <= 1) return 0;
    bool black = BlackToMove();
    int home = black ? 58 : 51;
    int rank = RankOf(home);
    bool kingSide = from == home && to == SquareOf(7, rank);
    bool queenSide = from == home && to == SquareOf(3, rank);
    if (Board[from] != (black ? BKing : WKing) || !(kingSide || queenSide)) return 1;
    bool pathClear = kingSide ? SquaresEmpty({SquareOf(6, rank), SquareOf(7, rank)})
                              : SquaresEmpty({SquareOf(4, rank), SquareOf(3, rank), SquareOf(2, rank)});
    if (!pathClear) return 13;
    int rookCell = black ? (kingSide ? BlackKingRookMoved : BlackQueenRookMoved)
                         : (kingSide ? WhiteKingRookMoved : WhiteQueenRookMoved);
    if (Board[rookCell] != 0) return 3;
    if (Board[black ? BlackKingMoved : WhiteKingMoved] != 0) return 4;
    if (IsCheck()) return 22;
    if (SquareAttackedForKing(home, SquareOf(kingSide ? 6 : 4, rank))) return 21;
    return 0;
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

    int code = 0;
    switch (PieceType(piece)) {
    case 1: code = VerifyPawn(from, to); break;
    case 2: {
        int d = std::abs(to - from);
        code = d == 8 || d == 12 || d == 19 || d == 21 ? 0 : 5;
        break;
    }
    case 3: code = VerifySlider(from, to, 12, 15, false, true); break;
    case 4: code = VerifySlider(from, to, 6, 14, true, false); break;
    case 5: code = VerifySlider(from, to, 7, 20, true, true); break;
    case 6: code = VerifyKing(from, to); break;
    default: break;
    }
    return code != 0 ? code : LeavesKingInCheck(move);
}
