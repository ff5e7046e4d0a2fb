#pragma once
#include "game/chess_board.h"

#include <gtest/gtest.h>

// A board set up from a FEN that the test expects to be accepted.
inline TChessBoard BoardFromFen(const char* fen) {
    TPosition position{};
    EXPECT_EQ(TChessBoard::TranslateFenToBoard(fen, position), 1) << fen;
    return TChessBoard(position);
}

// A move between two squares written as "e2e4".
inline TMove MoveOf(const char* text, int promote = 0) {
    TMove move;
    move.From = static_cast<int8_t>(SquareOf(text[0] - 'a' + 1, text[1] - '0'));
    move.To = static_cast<int8_t>(SquareOf(text[2] - 'a' + 1, text[3] - '0'));
    move.Promote = static_cast<int8_t>(promote);
    return move;
}

// Verifies and records each move of a coordinate list; fails the test on an illegal one.
inline void PlayMoves(TChessBoard& board, std::initializer_list<const char*> moves) {
    for (const char* text : moves) {
        TMove move = MoveOf(text, WQueen);
        ASSERT_EQ(board.VerifyMove(move), 0) << text;
        board.MakeMove(move, 1);
    }
}

inline std::string SquareName(int square) {
    return {static_cast<char>('a' + FileOf(square) - 1), static_cast<char>('0' + RankOf(square))};
}
