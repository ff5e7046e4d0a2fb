#pragma once
#include "game/piece_geometry.h"

// Targets and shape codes of the chess pieces, shared by standard chess and the variants that keep those
// pieces (Kinglet, Self-take), which differ in what a piece may take and in whether check matters.

// Candidate target squares of the piece on 'square', in the order of the chess generator. An occupied square
// is a target only when mayTake(code) says so; add(to) receives each target. Castling is not included.
template <class MayTake, class Add>
void ChessLikeCandidates(const TPosition& board, int square, MayTake mayTake, Add add) {
    auto targetIfFree = [&](int to) {
        if (board[to] == Empty || mayTake(board[to])) add(to);
    };
    switch (PieceType(board[square])) {
    case 1: {
        bool black = board[SideToMove] != 0;
        int forward = black ? -1 : 1, rank = RankOf(square), file = FileOf(square);
        int one = StepFrom(square, {0, forward});
        if (one == 0) return;
        if (board[one] == Empty) {
            add(one);
            if (rank == (black ? 7 : 2) && board[one + forward] == Empty) add(one + forward);
        }
        // White tries the right capture first, Black the left one.
        for (int side : {black ? -1 : 1, black ? 1 : -1})
            if (int to = StepFrom(square, {side, forward});
                to != 0 && board[to] != Empty && mayTake(board[to]))
                add(to);
        if (rank == (black ? 4 : 5))
            for (int side : {-1, 1})
                if (board[EnPassantFile] == file + side && OnBoard(file + side, rank + forward))
                    add(SquareOf(file + side, rank + forward));
        return;
    }
    case 2: ForEachStep(square, KnightSteps, targetIfFree); return;
    case 3: ForEachRaySquare(board, square, BishopRays, targetIfFree); return;
    case 4: ForEachRaySquare(board, square, RookRays, targetIfFree); return;
    case 5: ForEachRaySquare(board, square, QueenRays, targetIfFree); return;
    case 6: ForEachStep(square, KingSteps, targetIfFree); return;
    default: return;
    }
}

// Castling for a king on its home square with no test of attacked squares: the king has not moved, the
// rook cell of that side is clear and the squares between are empty. King side first.
template <class Add> void UncheckedCastlingCandidates(const TPosition& board, int square, Add add) {
    bool black = board[SideToMove] != 0;
    int home = black ? 58 : 51, rank = black ? 8 : 1;
    if (square != home || board[black ? BlackKingMoved : WhiteKingMoved] != 0) return;
    auto empty = [&](int file) { return board[SquareOf(file, rank)] == Empty; };
    if (board[black ? BlackKingRookMoved : WhiteKingRookMoved] == 0 && empty(6) && empty(7))
        add(SquareOf(7, rank));
    if (board[black ? BlackQueenRookMoved : WhiteQueenRookMoved] == 0 && empty(4) && empty(3) && empty(2))
        add(SquareOf(3, rank));
}

// The piece-specific verification code of a move with chess geometry, where any occupied target counts as a
// capture and castling is judged without looking at check (codes 13, 3, 4). 0 when the shape is allowed.
int ChessShapeCode(const TPosition& board, int from, int to);

// Codes for a line move: shapeCode when the move is along none of the allowed lines, blockedCode when a
// square strictly between is occupied.
int LineMoveCode(const TPosition& board, int from, int to, bool straight, bool diagonal, int shapeCode,
                 int blockedCode);

// 5 unless the distance between the squares is a knight's jump.
int KnightMoveCode(int from, int to);
