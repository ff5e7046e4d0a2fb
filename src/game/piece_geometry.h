#pragma once
#include "game/chess_board.h"

#include <array>
#include <span>

// Move geometry shared by the boards: steps are (file, rank) offsets.
using TStep = std::array<int, 2>;

inline constexpr TStep KnightSteps[] = {{1, -2}, {-1, 2}, {1, 2}, {-1, -2},
                                        {2, -1}, {-2, 1}, {2, 1}, {-2, -1}};
inline constexpr TStep KingSteps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, 1}, {-1, 1}, {1, -1}};
inline constexpr TStep RookRays[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
inline constexpr TStep BishopRays[] = {{1, 1}, {-1, -1}, {-1, 1}, {1, -1}};
inline constexpr TStep QueenRays[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {-1, 1}, {1, -1}};

inline bool OnBoard(int file, int rank) {
    return file >= 1 && file <= 8 && rank >= 1 && rank <= 8;
}

// The square one step away, or 0 when the step leaves the board.
inline int StepFrom(int square, const TStep& step) {
    int file = FileOf(square) + step[0], rank = RankOf(square) + step[1];
    return OnBoard(file, rank) ? SquareOf(file, rank) : 0;
}

inline bool OwnPiece(int code, bool black) {
    return code != Empty && (black ? IsBlackPiece(code) : IsWhitePiece(code));
}
inline bool EnemyPiece(int code, bool black) {
    return code != Empty && !OwnPiece(code, black);
}

// Calls visit(to) for every on-board square one step away, in the order of the steps.
template <class Visit> void ForEachStep(int square, std::span<const TStep> steps, Visit visit) {
    for (const TStep& step : steps)
        if (int to = StepFrom(square, step)) visit(to);
}

// Walks each ray from the square: every empty square goes to visit, then the first occupied square
// goes to visit as well, which ends that ray.
template <class Visit>
void ForEachRaySquare(const TPosition& board, int square, std::span<const TStep> rays, Visit visit) {
    for (const TStep& ray : rays) {
        for (int to = StepFrom(square, ray); to != 0; to = StepFrom(to, ray)) {
            visit(to);
            if (board[to] != Empty) break;
        }
    }
}

// How many squares hold a piece for which test(code) is true.
template <class Test> int CountPieces(const TPosition& board, Test test) {
    int count = 0;
    for (int square = 11; square <= 88; ++square)
        if (IsOnBoard(square) && board[square] != Empty && test(board[square])) ++count;
    return count;
}
