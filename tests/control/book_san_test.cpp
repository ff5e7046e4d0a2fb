/*
 * Checks TranslateBookMove, the move reader used for books, against the board's own reader and
 * against fixed texts. The first part writes every legal move of several positions as SAN, reads
 * it with both and compares squares and promotion piece. The second covers texts the board would
 * not write itself, such as long forms, needless check signs and moves to be refused. Both readers
 * return 0 on success and change the promotion piece only when the text names one, so callers set
 * it to a queen first.
 */
#include "control/book_san.h"

#include <gtest/gtest.h>

namespace {

// Positions with promotions, captures by two pieces, en passant, castling both ways and pins.
const char* const Positions[] = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
    "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
    "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
    "1N1N4/8/1N1N3k/8/R6R/8/8/R3K2R w - - 0 1",
    "4k3/1P6/8/3pP3/8/8/6p1/4K3 w - d6 0 2",
};

// Uses EXPECT because ASSERT can only return from a void function. The FEN goes into the message,
// since many cases share this helper.
TChessBoard Board(const char* fen) {
    TPosition position{};
    EXPECT_GT(TChessBoard::TranslateFenToBoard(fen, position), 0) << fen;
    return TChessBoard(position);
}

// Both readers must agree on every legal move written as SAN, from either side.
TEST(BookSan, AgreesWithTheBoardOnEveryLegalMove) {
    for (const char* fen : Positions) {
        for (int side = 0; side < 2; ++side) {
            TChessBoard board = Board(fen);
            if (side == 1) {
                TPosition flipped = board.GetPosition();
                // The positions all have White to move; setting this to 1 gives the move to Black
                // with the pieces unchanged.
                flipped[SideToMove] = 1;
                board = TChessBoard(flipped);
            }
            TMoveList moves;
            board.GetMoveList(moves);
            // The move list counts from 1, so the last index is the count itself.
            for (int i = 1; i <= moves.GetCount(); ++i) {
                std::string san = board.TranslateMoveToAlgebraic(moves.Get(i));
                TMove expected, fast;
                // Both start from the same piece, because a text without a promotion leaves the
                // field as it was and the comparison below would otherwise read unset values.
                expected.Promote = fast.Promote = WQueen;
                ASSERT_EQ(board.TranslateAlgebraicMove(san, expected), 0) << fen << " " << san;
                ASSERT_EQ(TranslateBookMove(board, san, fast), 0) << fen << " " << san;
                EXPECT_TRUE(fast.SameSquares(expected)) << fen << " " << san;
                EXPECT_EQ(fast.Promote, expected.Promote) << fen << " " << san;
            }
        }
    }
}

// Squares are file times ten plus rank, so e2 is 52 and e4 is 54. To and Promote are not looked at
// when From is 0.
struct TTextCase {
    const char* Fen;
    const char* Text;
    int From, To, Promote; // From 0: refused
};

class BookSanText : public ::testing::TestWithParam<TTextCase> {};

TEST_P(BookSanText, ReadsOrRefusesTheText) {
    const auto& c = GetParam();
    TChessBoard board = Board(c.Fen);
    TMove move;
    move.Promote = WQueen;
    int result = TranslateBookMove(board, c.Text, move);
    // A refusal promises nothing about the move, so its fields are not checked.
    if (c.From == 0) {
        EXPECT_NE(result, 0);
        return;
    }
    ASSERT_EQ(result, 0);
    EXPECT_EQ(move.From, c.From);
    EXPECT_EQ(move.To, c.To);
    EXPECT_EQ(move.Promote, c.Promote);
}

const char* const Start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
// Two knights reach c6 and two rooks reach a2 or d4, so the text has to say which one moves. The
// castling field is empty although the squares between king and rook are free.
const char* const Knights = "1N1N4/8/1N1N3k/8/R6R/8/8/R3K2R w - - 0 1";
const char* const Kiwipete = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";
const char* const Promotion = "4k3/1P6/8/3pP3/8/8/6p1/4K3 w - d6 0 2";

// Nbc6 fits b8 alone, since the knight on b6 cannot reach c6. R4a2 picks a4 over a1 by rank, and
// Rha4 fails because White's own rook stands there. Castling gives the king's squares, 51 to 71. A
// plain b8 keeps the queen set beforehand, while b8=N replaces it.
INSTANTIATE_TEST_SUITE_P(
    Table, BookSanText,
    ::testing::Values(TTextCase{Start, "e4", 52, 54, WQueen}, TTextCase{Start, "Nf3+", 71, 63, WQueen},
                      TTextCase{Start, "Nf3#", 71, 63, WQueen}, TTextCase{Start, "e5", 0, 0, 0},
                      TTextCase{Start, "Ke2", 0, 0, 0}, TTextCase{Start, "", 0, 0, 0},
                      TTextCase{Start, "x", 0, 0, 0}, TTextCase{Start, "Zz9", 0, 0, 0},
                      TTextCase{Start, "e2e4", 52, 54, WQueen}, TTextCase{Knights, "Nb8c6", 28, 36, WQueen},
                      TTextCase{Knights, "Nbc6", 28, 36, WQueen}, TTextCase{Knights, "Na1", 0, 0, 0},
                      TTextCase{Knights, "R4a2", 14, 12, WQueen}, TTextCase{Knights, "Rha4", 0, 0, 0},
                      TTextCase{Knights, "Rhd4", 84, 44, WQueen}, TTextCase{Knights, "O-O", 0, 0, 0},
                      TTextCase{Kiwipete, "O-O", 51, 71, WQueen},
                      TTextCase{Promotion, "b8=N", 27, 28, WKnight}, TTextCase{Promotion, "bxa8=K", 0, 0, 0},
                      TTextCase{Promotion, "exd6", 55, 46, WQueen},
                      TTextCase{Promotion, "b8", 27, 28, WQueen}));

} // namespace
