/*
 * Checks how TChessBoard makes moves, keeps its history and judges the state of a game. A board
 * starts from the standard position or from BoardFromFen, moves go in through PlayMoves or
 * MakeMove, and the outcome is read back through GetSquare, GetMove and GameStatus. Squares are
 * numbered ten times the file plus the rank, so SquareOf(4, 5) is d5, or 45. GetSquare also
 * answers for state such as EnPassantFile and ReversibleCount, and GetMove numbers the moves from
 * 1.
 */
#include "support/positions.h"

#include <gtest/gtest.h>

namespace {

TEST(MakeMove, QuietOpeningMovesRecordPawnFlagsAndNoCaptures) {
    TChessBoard board;
    PlayMoves(board, {"e2e4", "e7e5", "g1f3"});
    EXPECT_EQ(board.GetSquare(EnPassantFile), 0);
    // The two pawn moves reset the count, so after the knight move it is 1 and not 3.
    EXPECT_EQ(board.GetSquare(ReversibleCount), 1);
    const int extras[] = {1, 1, 0};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(board.GetMove(i).Extra, extras[i - 1]) << i;
        EXPECT_EQ(board.GetMove(i).Captured, Empty) << i;
    }
    EXPECT_EQ(board.IsGameSaved(), 0);
}

TEST(MakeMove, EnPassantRemovesThePassedPawn) {
    TChessBoard white = BoardFromFen("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1");
    white.MakeMove(MoveOf("e5d6"), 1);
    // The target square d6 was empty, so the captured pawn has to be found on d5, beside the
    // square the capturing pawn came from.
    EXPECT_EQ(white.GetMove(1).Captured, BPawn);
    EXPECT_EQ(white.GetSquare(SquareOf(4, 5)), Empty);
    EXPECT_EQ(white.GetSquare(SquareOf(4, 6)), WPawn);

    TChessBoard black = BoardFromFen("4k3/8/8/8/3pP3/8/8/4K3 b - e3 0 1");
    black.MakeMove(MoveOf("d4e3"), 1);
    EXPECT_EQ(black.GetMove(1).Captured, WPawn);
    EXPECT_EQ(black.GetSquare(SquareOf(5, 4)), Empty);
}

// A typed position may name an en-passant file where no pawn has just advanced two squares; the file is
// dropped, so no capture "en passant" can remove the piece beside the capturing pawn.
TEST(MakeMove, EnPassantFileWithoutItsPawnIsDropped) {
    struct TCase {
        const char* Fen;
        const char* Capture;
    };
    for (const TCase& test : {TCase{"4k3/8/8/3Pn3/8/8/8/4K3 w - e6 0 1", "d5e6"},   // a knight, no pawn
                              TCase{"4k3/4n3/8/3Pp3/8/8/8/4K3 w - e6 0 1", "d5e6"}, // it cannot have come
                              TCase{"4k3/8/8/8/3pK3/8/8/8 b - e3 0 1", "d4e3"}}) {  // the king beside
        TChessBoard board = BoardFromFen(test.Fen);
        EXPECT_EQ(board.GetSquare(EnPassantFile), 0) << test.Fen;
        // VerifyMove answers 0 for a legal move, so any other value means the capture is refused.
        // In the second case the pawn on e5 would have had to start from e7, where a knight
        // stands.
        EXPECT_NE(board.VerifyMove(MoveOf(test.Capture)), 0) << test.Fen;
    }
}

TEST(MakeMove, PromotionTakesThePieceInTheMoversColour) {
    TChessBoard white = BoardFromFen("k7/4P3/8/8/8/8/8/K7 w - - 0 1");
    white.MakeMove(MoveOf("e7e8", WKnight), 1);
    EXPECT_EQ(white.GetSquare(58), WKnight);
    EXPECT_EQ(white.GetMove(1).Extra, 0);

    TChessBoard black = BoardFromFen("k7/8/8/8/8/8/4p3/K7 b - - 0 1");
    // The promotion piece is named by White's constant even when Black moves; the board turns
    // WQueen into BQueen on e1 (51).
    black.MakeMove(MoveOf("e2e1", WQueen), 1);
    EXPECT_EQ(black.GetSquare(51), BQueen);
}

TEST(MakeMove, CastlingMovesTheRookAndMarksHomeSquares) {
    TChessBoard board = BoardFromFen("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
    board.MakeMove(MoveOf("e1g1"), 1);
    // Only the king's move is given; the rook goes from h1 (81) to f1 (61) as part of it. For e8c8
    // below, the rook goes from a8 (18) to d8 (48).
    EXPECT_EQ(board.GetSquare(61), WRook);
    EXPECT_EQ(board.GetSquare(81), Empty);
    EXPECT_EQ(board.GetSquare(WhiteKingMoved), 1);
    EXPECT_EQ(board.GetSquare(WhiteKingRookMoved), 1);
    board.MakeMove(MoveOf("e8c8"), 1);
    EXPECT_EQ(board.GetSquare(48), BRook);
    EXPECT_EQ(board.GetSquare(18), Empty);
    EXPECT_EQ(board.GetSquare(BlackQueenRookMoved), 1);

    TChessBoard capture = BoardFromFen("4k2r/8/8/8/8/8/8/4K2R b Kk - 0 1");
    capture.MakeMove(MoveOf("h8h1"), 1);
    // White's rook never moved but was captured at home, so its mark must be set as well, or White
    // could still castle with a rook that is gone.
    EXPECT_EQ(capture.GetSquare(WhiteKingRookMoved), 1);
    EXPECT_EQ(capture.GetSquare(BlackKingRookMoved), 1);
}

TEST(History, RecordingAfterATakeBackDropsTheOldTail) {
    TChessBoard board;
    PlayMoves(board, {"e2e4", "e7e5", "g1f3"});
    board.TakeBackMove();
    EXPECT_EQ(board.LastMoveMade(), 2);
    // A move taken back stays in the list for replay: two moves stand on the board, three are
    // recorded.
    EXPECT_EQ(board.TotalMovesMade(), 3);
    PlayMoves(board, {"b1c3"});
    EXPECT_EQ(board.TotalMovesMade(), 3);
    EXPECT_EQ(board.GetMove(3).From, SquareOf(2, 1));
    // The new third move replaced g1f3, so nothing lies ahead and this replay must change nothing.
    board.ReplayMove();
    EXPECT_EQ(board.LastMoveMade(), 3);
}

TEST(History, TakeBackAndReplayRebuildThePosition) {
    TChessBoard board;
    PlayMoves(board, {"e2e4", "d7d5", "e4d5", "d8d5"});
    TPosition end = board.GetPosition();
    board.TakeBackAllMoves();
    EXPECT_EQ(board.GetPosition(), StandardStartPosition());
    // At the start there is no move left to take back, so the call must leave the count at 0 and
    // not go below it.
    board.TakeBackMove();
    EXPECT_EQ(board.LastMoveMade(), 0);
    board.ReplayMove();
    board.ReplayMove();
    // After two of the four moves Black's pawn has just reached d5; the captures on that square
    // are still to come.
    EXPECT_EQ(board.GetSquare(SquareOf(4, 5)), BPawn);
    board.ReplayAllMoves();
    EXPECT_EQ(board.GetPosition(), end);
    board.ReplayMove();
    EXPECT_EQ(board.LastMoveMade(), 4);
    TMoveList previous = board.GetPreviousMoves();
    EXPECT_EQ(previous.GetCount(), 4);
    EXPECT_EQ(previous.Get(4).To, SquareOf(4, 5));
}

TEST(GameStatus, ThirdRepetitionOfTheStart) {
    TChessBoard board;
    // The start counts as the first occurrence, the fourth move brings the second and the eighth
    // the third. This fifth move and the seventh below only reach positions seen twice, so the
    // status stays 0.
    PlayMoves(board, {"g1f3", "g8f6", "f3g1", "f6g8", "g1f3"});
    EXPECT_EQ(board.GameStatus(), 0);
    PlayMoves(board, {"g8f6", "f3g1"});
    EXPECT_EQ(board.GameStatus(), 0);
    PlayMoves(board, {"f6g8"});
    EXPECT_EQ(board.GameStatus(), 4);
    // A fourth occurrence is no longer "the third".
    PlayMoves(board, {"g1f3", "g8f6", "f3g1", "f6g8"});
    EXPECT_EQ(board.ThirdRepetition(), 0);
}

// The king walks out and back three times: the men stand as at the start after each walk, castling gone
// since the first. By default the men alone count; with the rights the start is another position, and
// the third walk makes the third time the same.
TEST(GameStatus, RepetitionWithAndWithoutTheRights) {
    for (bool rights : {false, true}) {
        SCOPED_TRACE(rights ? "with the rights" : "the men alone");
        TChessBoard board = BoardFromFen("4k3/8/8/8/8/8/8/4K2R w K - 0 1");
        board.SetRepetitionNeedsSameRights(rights);
        PlayMoves(board, {"e1f1", "e8d8", "f1e1", "d8e8", "e1f1", "e8d8", "f1e1"});
        EXPECT_EQ(board.GameStatus(), 0);
        PlayMoves(board, {"d8e8"});
        // At the eighth move the men stand as at the start for the third time. With the rights
        // compared, the start itself does not count, which leaves two occurrences, after moves 4
        // and 8; move 12 adds the third.
        EXPECT_EQ(board.GameStatus(), rights ? 0 : 4);
        PlayMoves(board, {"e1f1", "e8d8", "f1e1", "d8e8"});
        EXPECT_EQ(board.GameStatus(), rights ? 4 : 0);
    }
}

TEST(GameStatus, FiftyMovesGiveWayToMate) {
    TChessBoard quiet = BoardFromFen("7k/8/8/8/8/8/8/KN6 w - - 99 80");
    PlayMoves(quiet, {"b1c3"});
    // The FEN sets the count to 99, so one quiet move reaches 100 half-moves, which is fifty moves
    // by each side.
    EXPECT_EQ(quiet.GetSquare(ReversibleCount), 100);
    EXPECT_EQ(quiet.GameStatus(), 5);

    TChessBoard mating = BoardFromFen("7k/R7/8/8/8/8/8/1R4K1 w - - 99 80");
    PlayMoves(mating, {"b1b8"});
    // This move also brings the count to 100, but it gives mate, and mate must be reported ahead
    // of the fifty-move draw.
    EXPECT_EQ(mating.GameStatus(), 1);
}

TEST(GameStatus, MateStalemateAndMarks) {
    struct Case {
        const char* Fen;
        int Status;
    };
    // Status 1 is Black mated, 2 White mated, 3 stalemate and 0 a game still open; two bare kings
    // count as open.
    const Case cases[] = {
        {"rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3", 2},
        {"7k/6Q1/6K1/8/8/8/8/8 b - - 0 1", 1},
        {"7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", 3},
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(BoardFromFen(c.Fen).GameStatus(), c.Status) << c.Fen;

    TChessBoard mate = BoardFromFen(cases[1].Fen);
    mate.SetResigned(0);
    // The resignation mark outranks the mate on the board, which alone would give 1.
    EXPECT_EQ(mate.GameStatus(), 11);
    TChessBoard board;
    board.SetResigned(1);
    PlayMoves(board, {"e2e4"});
    // The mark was set to 1 before the move and reads 2 after it, so a resignation does not
    // outlast the next move played. The agreed draw can then decide the status.
    EXPECT_EQ(board.GetResigned(), 2);
    board.SetDrawAgreed(1);
    EXPECT_EQ(board.GameStatus(), 12);
}

} // namespace
