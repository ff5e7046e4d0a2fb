/*
 * Checks the Shatranj board's rules against tables of positions, each with its expected result.
 * Squares written as names become numbers in Sq and moves in Move, and FromFen builds a new board
 * for each case so that nothing carries over. The tests then ask that board for its move list, its
 * verdict on a move, its check flag or its game status. Before a move is played, VerifyMove must
 * have returned 0 for it.
 */
#include "game/variants/shatranj_board.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Needs a file letter and a rank digit and checks neither; "e2" gives file 5, rank 2.
int Sq(const char* name) {
    return SquareOf(name[0] - 'a' + 1, name[1] - '0');
}

TMove Move(const char* from, const char* to) {
    TMove move;
    move.From = static_cast<int8_t>(Sq(from));
    move.To = static_cast<int8_t>(Sq(to));
    return move;
}

// ASSERT cannot be used in a function that returns a value, so a rejected FEN is reported and a
// board is still built from the position.
TShatranjBoard FromFen(const std::string& fen) {
    TPosition position{};
    EXPECT_EQ(TChessBoard::TranslateFenToBoard(fen, position), 1) << fen;
    return TShatranjBoard(position);
}

std::string Coordinates(const TMove& move) {
    auto name = [](int square) {
        return std::string{char('a' + FileOf(square) - 1), char('0' + RankOf(square))};
    };
    return name(move.From) + name(move.To);
}

std::vector<std::string> MoveList(TChessBoard& board) {
    TMoveList list;
    board.GetMoveList(list);
    std::vector<std::string> moves;
    // The list counts from 1, so the last move sits at GetCount() itself.
    for (int i = 1; i <= list.GetCount(); ++i) moves.push_back(Coordinates(list.Get(i)));
    return moves;
}

const std::string Start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w - - 0 1";

TEST(ShatranjBoard, StartPositionHasSixteenMovesInGeneratorOrder) {
    TShatranjBoard board;
    // The order is compared too: by from-square, file after file. The queen on d1 adds no move,
    // since c2 and e2 hold its own pawns.
    std::vector<std::string> expected = {"a2a3", "b1a3", "b1c3", "b2b3", "c1e3", "c1a3", "c2c3", "d2d3",
                                         "e2e3", "f1h3", "f1d3", "f2f3", "g1f3", "g1h3", "g2g3", "h2h3"};
    EXPECT_EQ(MoveList(board), expected);
    EXPECT_EQ(board.VariantName(), "Shatranj");
}

struct VerifyCase {
    std::string Fen;
    TMove Move;
    int Code;
};

// Takes raw numbers so that a case can name squares off the board: 52 is e2, while 59 would be a
// ninth rank.
TMove RawMove(int from, int to) {
    TMove move;
    move.From = static_cast<int8_t>(from);
    move.To = static_cast<int8_t>(to);
    return move;
}

TEST(ShatranjBoard, VerifyMoveGivesTheFirstFailingCode) {
    // With d2 empty, d1-d2 and c1-d2 fail on the piece's way of moving (31 and 32) and not on an
    // own piece in the way, which gives 299.
    const std::string noD2 = "rnbqkbnr/pppppppp/8/8/8/8/PPP1PPPP/RNBQKBNR w - - 0 1";
    // The e4 pawn can take on d5, is blocked by the knight on e5 and finds f5 empty. For e4-e6 the
    // double-step code 30 is expected, not the blocked code 9, so that order of checks matters.
    const std::string pawns = "4k3/8/8/3pn3/4P3/8/8/4K3 w - - 0 1";
    const std::string pieces = "4k3/8/8/8/8/P7/8/RN1QK3 w - - 0 1";
    // The rook on e2 is unguarded, so the king may take it. On f2 the king would still stand on
    // the rook's rank, and a1-a2 ignores the check, so both give 2.
    const std::string inCheck = "4k3/8/8/8/8/8/4r3/R3K3 w - - 0 1";
    const VerifyCase cases[] = {
        {Start, Move("e2", "e4"), 30},
        {Start, Move("e2", "e3"), 0},
        {noD2, Move("d1", "d2"), 31},
        {noD2, Move("c1", "d2"), 32},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQK2R w - - 0 1", Move("e1", "g1"), 1},
        {Start, Move("c1", "a3"), 0},
        {Start, Move("b1", "c3"), 0},
        {Start, Move("e3", "e4"), 299},
        {Start, Move("b1", "d2"), 299},
        {Start, Move("e2", "e2"), 299},
        {Start, Move("e7", "e6"), 299},
        {Start, RawMove(0, 54), 299},
        {Start, RawMove(0, 99), 299},
        {Start, RawMove(52, 59), 300},
        {Start, RawMove(52, 0), 300},
        {pawns, Move("e4", "d5"), 0},
        {pawns, Move("e4", "e5"), 9},
        {pawns, Move("e4", "f5"), 18},
        {pawns, Move("e4", "e3"), 16},
        {pawns, Move("e4", "f4"), 8},
        {pawns, Move("e4", "c6"), 8},
        {pawns, Move("e4", "e6"), 30},
        {pieces, Move("a1", "a4"), 14},
        {pieces, Move("a1", "b2"), 6},
        {pieces, Move("a1", "a2"), 0},
        {pieces, Move("b1", "b3"), 5},
        {pieces, Move("b1", "c3"), 0},
        {pieces, Move("d1", "e2"), 0},
        {pieces, Move("d1", "d2"), 31},
        {pieces, Move("d1", "f3"), 31},
        {pieces, Move("e1", "e3"), 1},
        {"4k3/8/8/8/8/8/8/2B1K3 w - - 0 1", Move("c1", "a1"), 32},
        {"4k3/8/8/8/8/8/8/2B1K3 w - - 0 1", Move("c1", "g5"), 32},
        {inCheck, Move("a1", "a2"), 2},
        {inCheck, Move("e1", "e2"), 0},
        {inCheck, Move("e1", "d1"), 0},
        {inCheck, Move("e1", "f2"), 2},
    };
    for (const VerifyCase& c : cases) {
        TShatranjBoard board = FromFen(c.Fen);
        // The casts to int make the squares print as numbers; an int8_t would be streamed as a
        // character.
        EXPECT_EQ(board.VerifyMove(c.Move), c.Code)
            << c.Fen << " " << int(c.Move.From) << "-" << int(c.Move.To);
    }
}

TEST(ShatranjBoard, CheckComesFromLeapersSteppersRooksAndPawnsOnly) {
    // White is to move in every row, so the flag is about White's king. From c3 to e1 is exactly
    // two diagonal steps, the elephant's leap; from b4 it is three, hence no check.
    const struct {
        std::string Fen;
        int Check;
    } cases[] = {
        {"4k3/8/8/8/8/3n4/3PP3/4K3 w - - 0 1", 1}, // knight jumps over pawns
        {"4k3/8/8/8/8/2b5/3P4/4K3 w - - 0 1", 1},  // elephant leaps over d2
        {"4k3/8/8/8/1b6/8/8/4K3 w - - 0 1", 0},    // a bishop of chess would check here
        {"4k3/8/8/8/8/8/3q4/4K3 w - - 0 1", 1},    // general one step diagonally
        {"4k3/8/8/8/8/4q3/8/4K3 w - - 0 1", 0},    // general two squares up the file
        {"4k3/8/8/8/7q/8/8/4K3 w - - 0 1", 0},     // a queen of chess would check here
        {"k3r3/8/8/8/8/8/8/4K3 w - - 0 1", 1},     // rook along the file
        {"k3r3/8/8/8/4P3/8/8/4K3 w - - 0 1", 0},   // rook blocked
        {"4k3/8/8/8/8/8/3p4/4K3 w - - 0 1", 1},    // pawn
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", 0},
        {"4k3/8/8/8/8/8/8/8 w - - 0 1", 0}, // no White king: nothing to attack
    };
    for (const auto& c : cases) {
        TShatranjBoard board = FromFen(c.Fen);
        EXPECT_EQ(board.IsCheck(), c.Check) << c.Fen;
    }
}

TEST(ShatranjBoard, GameStatusTable) {
    // Status 0 means the game goes on. The pawn on a2 in the stalemate and mate rows keeps White
    // from being a bare king, which would give 9 instead.
    const struct {
        std::string Fen;
        int Status;
    } cases[] = {
        {"4k3/8/8/8/8/8/8/R3K3 b - - 0 1", 8}, // bare Black king, free squares
        {"r3k3/8/8/8/8/8/8/4K3 w - - 0 1", 9}, // bare White king
        {"8/8/8/8/8/p7/P1k5/K7 w - - 0 1", 3}, // blocked pawn, boxed king
        {"k5rr/8/8/8/8/8/P7/7K w - - 0 1", 2}, // White mated
        {"r3k3/8/8/8/8/8/8/R3K3 w - - 0 1", 0},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w - - 150 1", 0}, // no fifty-move rule
    };
    for (const auto& c : cases) {
        TShatranjBoard board = FromFen(c.Fen);
        EXPECT_EQ(board.GameStatus(), c.Status) << c.Fen;
    }
}

TEST(ShatranjBoard, BareKingListsNoMoveAndLosesEvenInCheck) {
    TShatranjBoard board = FromFen("r3k3/8/8/8/8/8/8/R3K3 w - - 0 1");
    ASSERT_EQ(board.VerifyMove(Move("a1", "a8")), 0);
    board.MakeMove(Move("a1", "a8"), 1);
    TMoveList list;
    // Black's king on e8 is in check from a8 but could step to e7, so the empty list comes from
    // the bare-king rule and not from mate.
    EXPECT_EQ(board.GetMoveList(list), 0);
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(board.GameStatus(), 8);
}

TEST(ShatranjBoard, PromotionTakesThePieceTheMoveCarries) {
    TShatranjBoard board = FromFen("4k3/P7/8/8/8/8/8/4K3 w - - 0 1");
    TMove move = Move("a7", "a8");
    // Move fills in only the two squares, so the piece to promote to has to be set before the move
    // is verified and made.
    move.Promote = WQueen;
    ASSERT_EQ(board.VerifyMove(move), 0);
    board.MakeMove(move, 1);
    EXPECT_EQ(board.GetSquare(Sq("a8")), WQueen);
}

} // namespace
