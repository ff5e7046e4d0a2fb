/*
 * Tests the plain chess board record: its squares, move history, clocks and the move list it
 * fills. Squares are file times ten plus rank, so e1 is 51 and h8 is 88, while moves and list
 * entries count from 1. Several tests read outside these ranges on purpose, because callers get a
 * neutral value there and no error.
 */
#include "support/positions.h"

#include <gtest/gtest.h>

namespace {

TEST(BoardRecord, NewBoardHoldsTheStandardStart) {
    TChessBoard board;
    EXPECT_EQ(board.GetMover(), 0);
    EXPECT_EQ(board.GetSquare(51), WKing);
    EXPECT_EQ(board.GetSquare(58), BKing);
    EXPECT_EQ(board.GetSquare(45), Empty);
    // Cells below a1 (11) hold 0, which is not the same as the Empty expected at 19, just past a8.
    for (int cell = 1; cell <= 10; ++cell) EXPECT_EQ(board.GetSquare(cell), 0) << cell;
    EXPECT_EQ(board.GetSquare(19), Empty);
    EXPECT_EQ(board.TotalMovesMade(), 0);
    EXPECT_NE(board.IsGameSaved(), 0);
    EXPECT_NE(board.IsOriginalPosition(), 0);
}

TEST(BoardRecord, BoardFromAnArrayIsNeverTheOriginalPosition) {
    TChessBoard board(StandardStartPosition());
    EXPECT_EQ(board.IsOriginalPosition(), 0);
    EXPECT_EQ(board.GetSquare(51), WKing);
}

TEST(BoardRecord, LastMoveDetailsOfAnEmptyHistoryHasNoFromSquare) {
    TChessBoard board;
    EXPECT_EQ(board.GetLastMoveDetails().From, -1);
    // The same -1 read as an unsigned byte is 255, so code that looks at the raw byte must test
    // for that value.
    EXPECT_EQ(static_cast<uint8_t>(board.GetLastMoveDetails().From), 255);
}

TEST(BoardRecord, ReadingOutsideTheRecordIsHarmless) {
    TChessBoard board;
    EXPECT_EQ(board.GetSquare(-1), Empty);
    EXPECT_EQ(board.GetSquare(89), Empty);
    EXPECT_EQ(board.GetMove(0).From, 0);
    EXPECT_EQ(board.GetMove(5).From, 0);
    EXPECT_EQ(board.GetWhiteClockHistory(7), 0);
}

TEST(PieceLetters, RoundTripAndRejectUnknowns) {
    for (char letter : std::string("PNBRQKpnbrqk-"))
        EXPECT_EQ(TChessBoard::ToPieceChar(TChessBoard::ToPieceValue(letter)), letter) << letter;
    EXPECT_EQ(TChessBoard::ToPieceValue('x'), 0);
    EXPECT_EQ(TChessBoard::ToPieceChar(0), '\0');
    EXPECT_EQ(TChessBoard::ToPieceChar(107), '\0');
}

// A clock set before a move is stored with that move: White's 290000 belongs to move 1 and Black's
// 195000 to move 2. Taking everything back returns to the start values. Replaying one move then
// restores only White's time, and Black stays at 200000 until move 2 is replayed.
TEST(Clocks, StartValueSurvivesTakingBackEveryMove) {
    TChessBoard board;
    board.SetWhiteStart(300000);
    board.SetBlackStart(200000);
    EXPECT_EQ(board.GetWhiteClock(), 300000);
    board.SetWhiteClock(290000);
    PlayMoves(board, {"e2e4"});
    board.SetBlackClock(195000);
    PlayMoves(board, {"e7e5"});
    EXPECT_EQ(board.GetWhiteClockHistory(1), 290000);
    EXPECT_EQ(board.GetBlackClockHistory(2), 195000);
    board.TakeBackAllMoves();
    EXPECT_EQ(board.GetWhiteClock(), 300000);
    EXPECT_EQ(board.GetBlackClock(), 200000);
    board.ReplayMove();
    EXPECT_EQ(board.GetWhiteClock(), 290000);
    EXPECT_EQ(board.GetBlackClock(), 200000);
}

TEST(MoveList, GrowsWithoutLimitAndCopiesOwnTheirMoves) {
    TMoveList list;
    for (int i = 0; i < 500; ++i) list.Add(MoveOf("a1a2"));
    EXPECT_EQ(list.GetCount(), 500);
    // The copy must have its own storage, since clearing the original may not touch it. Index 501
    // is one past the end and yields a move whose From is 0.
    TMoveList copy = list;
    list.Clear();
    EXPECT_EQ(copy.GetCount(), 500);
    EXPECT_EQ(copy.Get(500).From, 11);
    EXPECT_EQ(copy.Get(501).From, 0);
    EXPECT_EQ(list.Get(1).From, 0);
}

TEST(VariantName, StandardBoardIsChess) {
    EXPECT_EQ(TChessBoard().VariantName(), "Chess");
}

} // namespace
