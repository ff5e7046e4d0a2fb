/*
 * Checks a chess variant in which a side may capture its own pieces, except its king. The same
 * rules are tested through generated lists, VerifyMove codes, played moves and the game status,
 * because each must allow such captures. Castling is looser than in chess: the king may start in
 * check or cross an attacked square, but may not land on one. Small helpers turn square names and
 * FEN text into the moves and positions the boards need.
 */
#include "game/variants/self_take_board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Maps a name such as e2 to file 5 and rank 2. It expects a lower-case letter followed by a digit
// and does not check either.
int Sq(const char* name) {
    return SquareOf(name[0] - 'a' + 1, name[1] - '0');
}

TMove Move(const char* from, const char* to) {
    TMove move;
    move.From = static_cast<int8_t>(Sq(from));
    move.To = static_cast<int8_t>(Sq(to));
    return move;
}

// EXPECT is used because a googletest ASSERT cannot return from a function that has a result.
// After a bad FEN the test is marked as failed but continues with whatever position was filled in.
TPosition Position(const std::string& fen) {
    TPosition position{};
    EXPECT_EQ(TChessBoard::TranslateFenToBoard(fen, position), 1) << fen;
    return position;
}

bool Lists(TChessBoard& board, const TMove& move) {
    TMoveList list;
    board.GetMoveList(list);
    for (int i = 1; i <= list.GetCount(); ++i)
        if (list.Get(i).SameSquares(move)) return true;
    return false;
}

// The 39 moves are the usual 20 plus 19 captures of own pieces: two for each rook, one for each
// knight, two for each bishop, four for the queen and five for the king. Pawns add none, as their
// diagonal squares are empty.
TEST(SelfTakeBoard, StartPositionHasThirtyNineMoves) {
    TSelfTakeBoard board;
    TMoveList list;
    EXPECT_EQ(board.GetMoveList(list), 39);
    const char* ownCaptures[][2] = {{"a1", "b1"}, {"a1", "a2"}, {"b1", "d2"}, {"c1", "b2"}, {"d1", "c1"},
                                    {"d1", "e2"}, {"e1", "d1"}, {"e1", "f2"}, {"g1", "e2"}, {"h1", "g1"}};
    for (const auto& c : ownCaptures) EXPECT_TRUE(Lists(board, Move(c[0], c[1]))) << c[0] << c[1];
    EXPECT_FALSE(Lists(board, Move("d1", "e1"))) << "the queen's ray stops at its own king";
    EXPECT_EQ(board.VariantName(), "SelfTake");
}

// An empty square, an enemy piece and an unmoved piece all give 299 here, where the chess board
// has separate codes. Pawns take their own pieces only diagonally: with a knight on d3, e2d3 is
// legal but d2d3 gives 9.
TEST(SelfTakeBoard, VerifyMoveCodes) {
    const std::string start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
    const std::string knightD3 = "rnbqkbnr/pppppppp/8/8/8/3N4/PPPPPPPP/R1BQKBNR w KQkq - 0 1";
    const std::string castle = "r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3K2R w KQkq - 0 1";
    const struct {
        std::string Fen;
        TMove Move;
        int Code;
    } cases[] = {
        {start, Move("d1", "e1"), 33},
        {start, Move("d1", "d2"), 0},
        {start, Move("e1", "d1"), 0},
        {start, Move("e2", "d3"), 18},
        {start, Move("c1", "e3"), 15},
        {start, Move("d1", "d3"), 20},
        {start, Move("a1", "a3"), 14},
        {start, Move("e3", "e4"), 299},
        {start, Move("e7", "e6"), 299},
        {start, Move("e2", "e2"), 299},
        {knightD3, Move("e2", "d3"), 0},
        {knightD3, Move("c2", "d3"), 0},
        {knightD3, Move("d2", "d3"), 9},
        {castle, Move("e1", "g1"), 0},
        {castle, Move("e1", "c1"), 0},
        {"r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3KB1R w KQkq - 0 1", Move("e1", "g1"), 13},
        {"r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3K2R w Qkq - 0 1", Move("e1", "g1"), 3},
        {"4k3/4r3/8/8/8/8/8/4K2R w K - 0 1", Move("e1", "g1"), 0}, // out of check
        {"4k3/5r2/8/8/8/8/8/4K2R w K - 0 1", Move("e1", "g1"), 0}, // across attack
        {"4k3/6r1/8/8/8/8/8/4K2R w K - 0 1", Move("e1", "g1"), 2}, // into attack
        {"4k3/4r3/8/8/8/8/4B3/4K3 w - - 0 1", Move("e2", "d3"), 2},
    };
    for (const auto& c : cases) {
        TSelfTakeBoard board(Position(c.Fen));
        EXPECT_EQ(board.VerifyMove(c.Move), c.Code)
            << c.Fen << " " << int(c.Move.From) << "-" << int(c.Move.To);
    }
    TSelfTakeBoard board;
    TMove offBoard = Move("e2", "e4");
    offBoard.To = 0;
    EXPECT_EQ(board.VerifyMove(offBoard), 300);
    // The arrival square is still 0, so both ends are now off the board. The result 299 shows that
    // the departure square is checked first.
    offBoard.From = 99;
    EXPECT_EQ(board.VerifyMove(offBoard), 299);
}

TEST(SelfTakeBoard, CastlesOutOfCheckWhenTheLandingSquareIsSafe) {
    TSelfTakeBoard board(Position("4k3/4r3/8/8/8/8/8/4K2R w K - 0 1"));
    EXPECT_EQ(board.IsCheck(), 1);
    EXPECT_TRUE(Lists(board, Move("e1", "g1")));
    TSelfTakeBoard intoAttack(Position("4k3/6r1/8/8/8/8/8/4K2R w K - 0 1"));
    EXPECT_FALSE(Lists(intoAttack, Move("e1", "g1")));
}

// The count starts at 7 and must fall to 0: taking an own pawn is as irreversible as taking an
// enemy one.
TEST(SelfTakeBoard, TakingOwnPieceIsACapture) {
    TSelfTakeBoard board(Position("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 7 1"));
    board.MakeMove(Move("a1", "a2"), 1);
    EXPECT_EQ(board.GetMove(1).Captured, WPawn);
    EXPECT_EQ(board.GetSquare(ReversibleCount), 0);
    EXPECT_EQ(board.GetSquare(Sq("a2")), WRook);
}

TEST(SelfTakeBoard, StatusFollowsChessButSelfCaptureCanEscape) {
    // A back-rank mate in chess: in Self-take the king takes its own pawn to step out.
    const std::string backRank = "k7/8/8/8/8/8/5PPP/r5K1 w - - 0 1";
    TChessBoard chess(Position(backRank));
    TSelfTakeBoard selfTake(Position(backRank));
    EXPECT_EQ(chess.GameStatus(), 2);
    EXPECT_EQ(selfTake.GameStatus(), 0);
    EXPECT_TRUE(Lists(selfTake, Move("g1", "f2")));
    // This king has no piece of its own to take, and the queen on g2 is guarded by her king, so
    // mate still stands in the variant.
    TSelfTakeBoard mated(Position("8/8/8/8/8/5k2/6q1/7K w - - 0 1"));
    EXPECT_EQ(mated.GameStatus(), 2);
    TSelfTakeBoard fifty(Position("k7/8/8/8/8/8/8/4K2R w - - 100 1"));
    EXPECT_EQ(fifty.GameStatus(), 5);
}

} // namespace
