/*
 * Checks the state SetInitialPosition leaves in a searcher: piece lists, flags, hash, repeat lists
 * and the mate bound, plus two parameter setters. The position tests build a board from a FEN or
 * from played moves, hand it to a fresh searcher and read its fields back. A FEN carries no
 * earlier moves, so the tests of repetition, castled flags and MinimumMate play moves on a
 * TChessBoard first and call SetInitialPosition after them.
 */
#include "searcher_fixture.h"
#include "support/temp_directory.h"

#include <cstring>

namespace {

TEST(SetInitialPosition, BuildsListsAndKingSquaresFromTheBoard) {
    auto searcher = SearcherAt("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    const unsigned int* pos = searcher->RootPosition;
    // A square is ten times its file plus its rank, so e1 is 51 and e8 is 58.
    EXPECT_EQ(pos[WhiteKingSquare], 51u);
    EXPECT_EQ(pos[BlackKingSquare], 58u);
    EXPECT_EQ(pos[LastToSquare], 0u);
    // The first cell of a list is its count and the squares follow from index 1, here in file
    // order: a2 is 12, b2 is 22, up to h2 at 82.
    ASSERT_EQ(pos[WhitePawnList], 8u);
    for (unsigned int i = 1; i <= 8; ++i) EXPECT_EQ(pos[WhitePawnList + i], 10 * i + 2);
    ASSERT_EQ(pos[WhiteKnightList], 2u);
    EXPECT_EQ(pos[WhiteKnightList + 1], 21u);
    EXPECT_EQ(pos[WhiteKnightList + 2], 71u);
    EXPECT_EQ(static_cast<unsigned>(searcher->ComputeHashKey(pos)), pos[HashIndexCell]);
    EXPECT_EQ(searcher->BoardCopy[51], WKing);
}

// A king on g1 could also have walked there, so the flag needs the game's moves. White castles
// with the seventh one; Black has not castled and its cell stays 0.
TEST(SetInitialPosition, CastledFlagsComeFromTheGame) {
    TChessBoard board;
    PlayMoves(board, {"e2e4", "e7e5", "g1f3", "g8f6", "f1c4", "f8c5", "e1g1"});
    auto searcher = NewSearcher();
    ASSERT_EQ(searcher->SetInitialPosition(board), 1);
    EXPECT_EQ(searcher->RootPosition[WhiteCastled], 1u);
    EXPECT_EQ(searcher->RootPosition[BlackCastled], 0u);
}

// The four knight moves restore the start position, so g1f3 would bring back the position after
// the first move. An entry with From 0 ends the list.
TEST(Repetitions, MoveBackToAnEarlierPositionIsListed) {
    TChessBoard board;
    PlayMoves(board, {"g1f3", "g8f6", "f3g1", "f6g8"});
    auto searcher = NewSearcher();
    ASSERT_EQ(searcher->SetInitialPosition(board), 1);
    EXPECT_EQ(MoveText(searcher->RepeatMoves[0]), "g1f3");
    EXPECT_EQ(searcher->RepeatMoves[1].From, 0);
    searcher->CurrentPly = 0;
    EXPECT_EQ(searcher->PreviousPosition(MoveOf("g1f3")), 1);
    EXPECT_EQ(searcher->PreviousPosition(MoveOf("e2e4")), 0);
}

// After two moves no single move repeats anything, but f3g1 answered by f6g8 restores the start.
// Move and reply share one index in two parallel arrays, and at ply 1 the reply counts only while
// CurrentRootMove is its partner: after e2e4 the same f6g8 repeats nothing.
TEST(Repetitions, MoveAndReplyBackToAnEarlierPositionAreListedAsAPair) {
    TChessBoard board;
    PlayMoves(board, {"g1f3", "g8f6"});
    auto searcher = NewSearcher();
    ASSERT_EQ(searcher->SetInitialPosition(board), 1);
    EXPECT_EQ(searcher->RepeatMoves[0].From, 0);
    EXPECT_EQ(MoveText(searcher->RepeatPairMoves[0]), "f3g1");
    EXPECT_EQ(MoveText(searcher->RepeatPairReplies[0]), "f6g8");
    searcher->CurrentPly = 1;
    searcher->CurrentRootMove = MoveOf("f3g1");
    EXPECT_EQ(searcher->PreviousPosition(MoveOf("f6g8")), 1);
    EXPECT_EQ(searcher->PreviousPosition(MoveOf("f6e4")), 0);
    searcher->CurrentRootMove = MoveOf("e2e4");
    EXPECT_EQ(searcher->PreviousPosition(MoveOf("f6g8")), 0);
}

TEST(Repetitions, NothingRepeatsAcrossACapture) {
    TChessBoard board;
    PlayMoves(board, {"e2e4", "d7d5", "e4d5"});
    auto searcher = NewSearcher();
    ASSERT_EQ(searcher->SetInitialPosition(board), 1);
    EXPECT_EQ(searcher->RepeatMoves[0].From, 0);
    EXPECT_EQ(searcher->RepeatPairMoves[0].From, 0);
}

// With depth 60 a request for 50 becomes 39, while with depth 10 it stands. The depth is set first
// so that it is already in force when the request is made.
TEST(Parameters, QuiescenceDepthIsBoundedByTheSearchDepth) {
    auto searcher = NewSearcher();
    searcher->SetMaxDepth(60);
    searcher->SetMaxQuiesceDepth(50);
    EXPECT_EQ(searcher->MaxQuiesceDepth, 39);
    searcher->SetMaxDepth(10);
    searcher->SetMaxQuiesceDepth(50);
    EXPECT_EQ(searcher->MaxQuiesceDepth, 50);
}

TEST(Parameters, StopMoveKeepsAllSixBytesAndTheDefaultMatchesNothing) {
    auto searcher = NewSearcher();
    EXPECT_EQ(searcher->StopMove.From, 0);
    EXPECT_EQ(searcher->StopScore, -32100);
    // Five different values make a dropped or swapped field show up in the byte comparison.
    TMove move{52, 54, 5, 101, -1234};
    searcher->SetStopMove(move);
    EXPECT_EQ(std::memcmp(&searcher->StopMove, &move, sizeof move), 0);
}

struct MinimumMateCase {
    int MovesSinceLastSearch;
    int Expected;
};

// The bound is kept only when the game has grown by two moves since the last call. All three cases
// write to one log path, and the text is read after the loop, so the first searcher's line must
// still be there after the later ones have opened the file.
TEST(MinimumMate, SurvivesExactlyOneMoveOfEachSide) {
    TTempDirectory dir;
    TLogSettings logs;
    logs.VerbosePath = dir.File("verbose.txt");
    logs.Verbose = 1;
    const MinimumMateCase cases[] = {{2, 9995}, {1, 9000}, {3, 9000}};
    for (const MinimumMateCase& c : cases) {
        TChessBoard board;
        auto searcher = NewSearcher(256, logs);
        searcher->SetInitialPosition(board);
        // Set after the first call, which has recorded 0 as the last move seen; the second call
        // then judges the bound by the distance from there.
        searcher->MinimumMate = 9995;
        const char* moves[] = {"g1f3", "g8f6", "b1c3"};
        for (int i = 0; i < c.MovesSinceLastSearch; ++i) PlayMoves(board, {moves[i]});
        searcher->SetInitialPosition(board);
        EXPECT_EQ(searcher->MinimumMate, c.Expected) << c.MovesSinceLastSearch;
        EXPECT_EQ(searcher->LastMoveSeen, c.MovesSinceLastSearch);
    }
    std::string log = ReadWholeFile(logs.VerbosePath);
    EXPECT_NE(log.find("Accepted Minimum mate requirement 9995\n"), std::string::npos);
    EXPECT_NE(
        log.find("Not correct move.  Last move was 0\nResetting minimum mate to 9000.  This move is 1\n"),
        std::string::npos);
    EXPECT_NE(log.find("Set last move made as 3\n"), std::string::npos);
}

struct CraftedCase {
    const char* Why;
    const char* Fen;
};

// Positions no list or generator could hold are refused, and the search then answers no move.
TEST(SetInitialPosition, RefusesPositionsTheSearcherCannotHold) {
    const CraftedCase cases[] = {
        {"ten queens", "k7/qqqqqqqq/qq6/8/8/8/8/7K w - - 0 1"},
        {"promotions would overflow the knights", "k7/8/8/8/8/8/PPPPPPPP/NNNK4 w - - 0 1"},
        {"pawn on the last rank", "k3P3/8/8/8/8/8/8/7K w - - 0 1"},
        {"side that just moved is in check", "k7/8/8/8/8/8/8/R6K w - - 0 1"},
        {"no black king", "8/8/8/8/8/8/8/7K w - - 0 1"},
        {"two white kings", "k7/8/8/8/8/8/8/K6K w - - 0 1"},
    };
    for (const CraftedCase& c : cases) {
        TPosition position{};
        // The FEN must translate, so that the refusal comes from the searcher and not from the
        // parser.
        ASSERT_EQ(TChessBoard::TranslateFenToBoard(c.Fen, position), 1) << c.Why;
        auto searcher = NewSearcher();
        EXPECT_EQ(searcher->SetInitialPosition(TChessBoard(position)), 0) << c.Why;
        TPath path = searcher->Search();
        EXPECT_EQ(path.moves[0].From, 0) << c.Why;
        EXPECT_EQ(path.nodes, 0) << c.Why;
    }
}

TEST(SetInitialPosition, RightsWithoutTheirMenAreDropped) {
    // Castling rights name rooks that are not there; the en-passant file names no pawn that could be taken.
    auto searcher = SearcherAt("r3k3/8/8/8/8/8/8/4K3 w KQkq e6 0 1");
    // These cells say "moved", so 1 means the right is gone. Only the rook on a8 is present, which
    // leaves Black's queenside as the single 0.
    const unsigned int* pos = searcher->RootPosition;
    EXPECT_EQ(pos[WhiteKingRookMoved], 1u);
    EXPECT_EQ(pos[WhiteQueenRookMoved], 1u);
    EXPECT_EQ(pos[BlackKingRookMoved], 1u);
    EXPECT_EQ(pos[BlackQueenRookMoved], 0u);
    EXPECT_EQ(pos[EnPassantFile], 0u);
    // The text compared is the from-square and the destination file, so e1g1 gives "e1g". A king
    // on e1 reaches the g-file only by castling.
    for (const std::string& move : RootMoveTexts(*searcher)) EXPECT_NE(move.substr(0, 2) + move[2], "e1g");
}

} // namespace
