/*
 * Judges whether a move fits the geometry of the piece on its source square, giving 0 or a code
 * for the reason it does not. ChessShapeCode picks the test by piece type, so both colours share
 * it. Pawn and king tests take direction and home square from SideToMove, not from the piece. Who
 * owns a piece on the target and whether a king is attacked are not examined.
 */
#include "game/chess_moves.h"

#include <cstdlib>

namespace {

int Sign(int value) {
    return (value > 0) - (value < 0);
}

int PawnShapeCode(const TPosition& board, int from, int to) {
    bool black = board[SideToMove] != 0;
    int df = FileOf(to) - FileOf(from);
    int forward = black ? RankOf(from) - RankOf(to) : RankOf(to) - RankOf(from);
    bool diagonalStep = std::abs(df) == 1 && forward == 1;
    bool occupied = board[to] != Empty;
    if (forward < 0) return 16;
    // Testing this before the other shapes means the target of a two-square advance is known to be
    // empty below, leaving only the crossed square to check.
    if (occupied && !diagonalStep) return 9;
    if (df == 0 && forward == 2) {
        if (RankOf(from) != (black ? 7 : 2)) return 10;
        return board[from + (black ? -1 : 1)] != Empty ? 17 : 0;
    }
    if (diagonalStep && !occupied) {
        // For White, 55 to 46 passes only when EnPassantFile is 4.
        bool passantSquare = FileOf(to) == board[EnPassantFile] && RankOf(to) == (black ? 3 : 6);
        return passantSquare ? 0 : 18;
    }
    if (diagonalStep) return 0;
    return df == 0 && forward == 1 ? 0 : 8;
}

int KingShapeCode(const TPosition& board, int from, int to) {
    if (std::abs(FileOf(to) - FileOf(from)) <= 1 && std::abs(RankOf(to) - RankOf(from)) <= 1) return 0;
    bool black = board[SideToMove] != 0;
    int home = black ? 58 : 51, rank = black ? 8 : 1;
    bool kingSide = to == SquareOf(7, rank), queenSide = to == SquareOf(3, rank);
    if (from != home || !(kingSide || queenSide)) return 1;
    auto empty = [&](int file) { return board[SquareOf(file, rank)] == Empty; };
    // The queen side also needs file 2 empty, because the rook crosses it although the king does
    // not.
    bool pathClear = kingSide ? empty(6) && empty(7) : empty(4) && empty(3) && empty(2);
    if (!pathClear) return 13;
    int rookCell = black ? (kingSide ? BlackKingRookMoved : BlackQueenRookMoved)
                         : (kingSide ? WhiteKingRookMoved : WhiteQueenRookMoved);
    if (board[rookCell] != 0) return 3;
    return board[black ? BlackKingMoved : WhiteKingMoved] != 0 ? 4 : 0;
}

} // namespace

int KnightMoveCode(int from, int to) {
    // A file counts 10 and a rank 1, so two files and one rank differ by 19 or 21, one file and
    // two ranks by 8 or 12. Ranks differ by at most 7, so no other pair of board squares matches.
    int d = std::abs(to - from);
    return d == 8 || d == 12 || d == 19 || d == 21 ? 0 : 5;
}

int LineMoveCode(const TPosition& board, int from, int to, bool straight, bool diagonal, int shapeCode,
                 int blockedCode) {
    int df = FileOf(to) - FileOf(from);
    int dr = RankOf(to) - RankOf(from);
    bool isStraight = df == 0 || dr == 0;
    bool isDiagonal = std::abs(df) == std::abs(dr);
    if (!((straight && isStraight) || (diagonal && isDiagonal))) return shapeCode;
    // From 11 to 44 the step is 11, visiting 22 and 33. The line test above must come first, since
    // off a shared line the walk would miss its target.
    int step = Sign(df) * 10 + Sign(dr);
    for (int square = from + step; square != to; square += step)
        if (board[square] != Empty) return blockedCode;
    return 0;
}

int ChessShapeCode(const TPosition& board, int from, int to) {
    switch (PieceType(board[from])) {
    case 1: return PawnShapeCode(board, from, to);
    case 2: return KnightMoveCode(from, to);
    case 3: return LineMoveCode(board, from, to, false, true, 12, 15);
    case 4: return LineMoveCode(board, from, to, true, false, 6, 14);
    case 5: return LineMoveCode(board, from, to, true, true, 7, 20);
    case 6: return KingShapeCode(board, from, to);
    default: return 0;
    }
}
