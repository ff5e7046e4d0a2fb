/*
 * Checks a rule set in which the king is an ordinary piece and the game ends once a side has no
 * pawn. Small helpers turn square names and FEN text into moves and positions; the tests hand
 * these to a board, then compare its verdict on a move, its move list or its game status. The
 * status codes seen here are 0 while play goes on, 3 for a draw, 6 when White has run out of pawns
 * and 7 when Black has.
 */
#include "game/variants/kinglet_board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Expects a file letter a to h and a rank digit 1 to 8 and checks neither: "e4" becomes
// SquareOf(5, 4).
int Sq(const char* name) {
    return SquareOf(name[0] - 'a' + 1, name[1] - '0');
}

TMove Move(const char* from, const char* to) {
    TMove move;
    move.From = static_cast<int8_t>(Sq(from));
    move.To = static_cast<int8_t>(Sq(to));
    return move;
}

// A FEN that fails to parse is reported but does not stop the test, since a fatal assertion cannot
// be used in a function that returns a value.
TPosition Position(const std::string& fen) {
    TPosition position{};
    EXPECT_EQ(TChessBoard::TranslateFenToBoard(fen, position), 1) << fen;
    return position;
}

// The list counts from 1, so index 0 is never read. The order of the list is kept, which makes
// comparing two results a test of the order as well.
std::vector<std::pair<int, int>> Squares(TChessBoard& board) {
    TMoveList list;
    board.GetMoveList(list);
    std::vector<std::pair<int, int>> moves;
    for (int i = 1; i <= list.GetCount(); ++i) moves.emplace_back(list.Get(i).From, list.Get(i).To);
    return moves;
}

bool Lists(TChessBoard& board, const TMove& move) {
    auto moves = Squares(board);
    return std::find(moves.begin(), moves.end(), std::pair<int, int>(move.From, move.To)) != moves.end();
}

TEST(KingletBoard, StartPositionListsTheTwentyChessMoves) {
    TKingletBoard kinglet;
    TChessBoard chess;
    EXPECT_EQ(Squares(kinglet), Squares(chess));
    EXPECT_EQ(Squares(kinglet).size(), 20u);
    EXPECT_EQ(kinglet.VariantName(), "Kinglet");
}

// Both sides keep a pawn in these positions, because a side without one gets an empty move list.
TEST(KingletBoard, KingsMayWalkIntoAttackAndBeTaken) {
    const struct {
        std::string Fen;
        TMove Move;
    } cases[] = {
        {"8/p7/8/3k4/8/3K4/8/7P w - - 0 1", Move("d3", "d4")},     // next to the enemy king
        {"4k3/p3r3/8/8/8/8/4R2P/4K3 w - - 0 1", Move("e2", "a2")}, // exposes its own king
        {"8/p7/8/8/8/8/3k3P/4K3 w - - 0 1", Move("e1", "d2")},     // takes the enemy king
        {"4k3/p4r2/8/8/8/8/P7/4K2R w K - 0 1", Move("e1", "g1")},  // castles across an attacked square
        {"4k3/p3r3/8/8/8/8/P7/4K2R w K - 0 1", Move("e1", "g1")},  // castles out of attack
    };
    for (const auto& c : cases) {
        TKingletBoard board(Position(c.Fen));
        EXPECT_EQ(board.VerifyMove(c.Move), 0) << c.Fen;
        EXPECT_TRUE(Lists(board, c.Move)) << c.Fen;
    }
}

TEST(KingletBoard, CapturedKingIsRecordedAndTheGameGoesOn) {
    TKingletBoard board(Position("8/p7/8/8/8/8/3k3P/4K3 w - - 0 1"));
    board.MakeMove(Move("e1", "d2"), 1);
    EXPECT_EQ(board.GetMove(1).Captured, BKing);
    EXPECT_EQ(board.GameStatus(), 0);
    // The pawn on a7 is all Black has left, and it can still go to a6 or a5.
    EXPECT_GT(Squares(board).size(), 0u); // Black moves on without a king
}

TEST(KingletBoard, VerifyMoveCodes) {
    const std::string castle = "4k3/p7/8/8/8/8/P7/4K2R w K - 0 1";
    // The FEN grants the right to castle, then the king's flag alone is set by hand. That gives
    // code 4, while a FEN with "-" sets the rook's flag too and gives 3, so the rook's flag takes
    // precedence.
    TPosition kingMoved = Position(castle);
    kingMoved[WhiteKingMoved] = 1;
    const struct {
        TPosition Board;
        TMove Move;
        int Code;
    } cases[] = {
        {Position(castle), Move("e1", "g1"), 0},
        {Position("4k3/p7/8/8/8/8/P7/4K2R w - - 0 1"), Move("e1", "g1"), 3},
        {kingMoved, Move("e1", "g1"), 4},
        {Position("4k3/p7/8/8/8/8/P7/4KB1R w K - 0 1"), Move("e1", "g1"), 13},
        {Position(castle), Move("e1", "e3"), 1},
        {Position(castle), Move("e1", "e1"), 299},
        {Position(castle), Move("e3", "e4"), 299},
        {Position(castle), Move("a7", "a6"), 299},
        {Position(castle), Move("h1", "e1"), 299},
        {Position(castle), Move("a2", "a5"), 8},
        {Position(castle), Move("a2", "a1"), 16},
        {Position(castle), Move("a2", "a4"), 0},
        {Position("4k3/p7/8/8/8/p7/P7/4K3 w - - 0 1"), Move("a2", "a4"), 17},
        {Position("4k3/p7/8/8/8/P7/8/4K3 w - - 0 1"), Move("a3", "a5"), 10},
        {Position(castle), Move("a2", "b3"), 18},
        {Position(castle), Move("h1", "g2"), 6},
    };
    for (const auto& c : cases) {
        TKingletBoard board(c.Board);
        EXPECT_EQ(board.VerifyMove(c.Move), c.Code) << int(c.Move.From) << "-" << int(c.Move.To);
    }
    TKingletBoard board;
    TMove offBoard = Move("e2", "e4");
    // With From on e2 the bad target gives 300. Once From is 0 as well the answer is 299, so the
    // origin is judged before the target.
    offBoard.To = 59;
    EXPECT_EQ(board.VerifyMove(offBoard), 300);
    offBoard.From = 0;
    EXPECT_EQ(board.VerifyMove(offBoard), 299);
}

TEST(KingletBoard, PawnsAlwaysPromoteToKings) {
    // The requested piece has no influence: each of these values must still put a king on e8.
    for (int promote : {0, 2, 5, 50}) {
        TKingletBoard board(Position("8/k3P3/8/8/8/8/p7/7K w - - 0 1"));
        TMove move = Move("e7", "e8");
        move.Promote = static_cast<int8_t>(promote);
        ASSERT_EQ(board.VerifyMove(move), 0);
        board.MakeMove(move, 1);
        EXPECT_EQ(board.GetSquare(Sq("e8")), WKing) << promote;
        EXPECT_EQ(board.GetMove(1).Promote, WKing);
        // The notation is worked out from the position before the move, so the pawn has to be back
        // on e7. The replay then restores the end of the game for the status check.
        board.TakeBackAllMoves();
        EXPECT_EQ(board.TranslateMoveToAlgebraic(board.GetMove(1)), "e8=K");
        board.ReplayAllMoves();
        EXPECT_EQ(board.GameStatus(), 6) << "the promotion took White's last pawn";
    }
    TKingletBoard black(Position("8/k7/8/8/8/8/p6P/7K b - - 0 1"));
    black.MakeMove(Move("a2", "a1"), 1);
    // No piece was requested here, and the new king takes the colour of the side that moved.
    EXPECT_EQ(black.GetSquare(Sq("a1")), BKing);
}

TEST(KingletBoard, GameStatusTable) {
    const struct {
        std::string Fen;
        TMove Last;
        int Status;
    } cases[] = {
        {"4k3/8/8/8/3p4/4P3/8/4K3 b - - 0 1", Move("d4", "e3"), 6},
        {"4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", Move("e4", "d5"), 7},
        {"4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", Move("e1", "e2"), 0},
    };
    for (const auto& c : cases) {
        TKingletBoard board(Position(c.Fen));
        board.MakeMove(c.Last, 1);
        EXPECT_EQ(board.GameStatus(), c.Status) << c.Fen;
    }
    // Blocked pawns and nothing else: a draw, even without kings.
    TKingletBoard blocked(Position("8/8/8/4p3/4P3/8/8/8 w - - 0 1"));
    EXPECT_EQ(blocked.GameStatus(), 3);
    // No fifty-move rule.
    TKingletBoard quiet(Position("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 150 1"));
    EXPECT_EQ(quiet.GameStatus(), 0);
}

TEST(KingletBoard, NoMovesOnceASideHasNoPawn) {
    TKingletBoard board(Position("4k3/8/8/8/8/8/P7/R3K3 b - - 0 1"));
    TMoveList list;
    // The list starts with a stale entry to prove that GetMoveList empties it even when it has
    // nothing to add.
    list.Add(Move("e8", "e7"));
    EXPECT_EQ(board.GetMoveList(list), 0);
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(board.GameStatus(), 7);
}

} // namespace
