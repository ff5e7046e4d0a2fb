#pragma once
// Helpers that drive a variant searcher next to the board of the same variant: the moves each accepts in a
// position, and perft through both, with the differences the two are meant to have left out by name.
#include "searcher_fixture.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <set>
#include <utility>

using TSquares = std::pair<int, int>;
using TSquareSet = std::set<TSquares>;

// A board of the given class on a FEN the test expects to be accepted.
template <class Board> Board VariantBoard(const char* fen) {
    TPosition position{};
    EXPECT_EQ(TChessBoard::TranslateFenToBoard(fen, position), 1) << fen;
    return Board(position);
}

// From and To of the moves the board lists.
inline TSquareSet BoardMoves(TChessBoard& board) {
    TMoveList list;
    board.GetMoveList(list);
    TSquareSet moves;
    for (int i = 1; i <= list.GetCount(); ++i) moves.emplace(list.Get(i).From, list.Get(i).To);
    return moves;
}

// From and To of the generated moves that MakeMove accepts.
inline TSquareSet SearcherMoves(TSearcher& searcher, unsigned int* pos, int ply = 0) {
    int n = searcher.GetMoveList(pos, searcher.PlyMoves[ply]);
    TSquareSet moves;
    for (int i = 1; i <= n; ++i) {
        TMove move = searcher.PlyMoves[ply][i];
        if (searcher.MakeMove(searcher.PlyPositions[ply], move, pos)) moves.emplace(move.From, move.To);
    }
    return moves;
}

// The generated list of a position as it stands, with each move's score.
inline std::vector<std::pair<std::string, int>> ScoredList(TSearcher& searcher, unsigned int* pos) {
    int n = searcher.GetMoveList(pos, searcher.PlyMoves[0]);
    std::vector<std::pair<std::string, int>> moves;
    for (int i = 1; i <= n; ++i)
        moves.emplace_back(MoveText(searcher.PlyMoves[0][i]), searcher.PlyMoves[0][i].Extra);
    return moves;
}

// A position in which the searcher is to see no move although its generator would find some.
using TStopRule = std::function<bool(const unsigned int* pos)>;

inline uint64_t SearcherPerft(TSearcher& searcher, unsigned int* pos, int depth, int ply,
                              const TStopRule& stop = nullptr) {
    if (stop && stop(pos)) return 0;
    TMove* list = searcher.PlyMoves[ply];
    int n = searcher.GetMoveList(pos, list);
    uint64_t leaves = 0;
    for (int i = 1; i <= n; ++i) {
        unsigned int* next = searcher.PlyPositions[ply];
        if (!searcher.MakeMove(next, list[i], pos)) continue;
        leaves += depth == 1 ? 1 : SearcherPerft(searcher, next, depth - 1, ply + 1, stop);
    }
    return leaves;
}

// A board move the searcher is not to play.
using TSkipRule = std::function<bool(const TChessBoard& board, const TMove& move)>;

// Leaf count through the variant board's own list; a promotion counts once per piece in 'promotions'.
template <class Board>
uint64_t BoardPerft(const Board& board, int depth, std::initializer_list<int> promotions,
                    const TSkipRule& skip = nullptr) {
    Board here(board.GetPosition());
    TMoveList list;
    here.GetMoveList(list);
    uint64_t leaves = 0;
    for (int i = 1; i <= list.GetCount(); ++i) {
        TMove move = list.Get(i);
        if (skip && skip(here, move)) continue;
        int piece = here.GetSquare(move.From);
        bool promotion = (piece == WPawn && RankOf(move.To) == 8) || (piece == BPawn && RankOf(move.To) == 1);
        for (int promote : promotions) {
            if (depth == 1) {
                ++leaves;
            } else {
                move.Promote = static_cast<int8_t>(promote);
                Board child(here.GetPosition());
                child.MakeMove(move, 0);
                leaves += BoardPerft(child, depth - 1, promotions, skip);
            }
            if (!promotion) break;
        }
    }
    return leaves;
}
