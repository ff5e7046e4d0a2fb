/*
 * Counts the leaf moves of known positions with the searcher's own generator and compares them
 * with listed counts and, to depth 3, with a separate count made on TChessBoard. SearcherPerft
 * walks the tree and has ExpectConsistent examine each position it reaches, so a list, king cell
 * or hash value that MakeMove leaves wrong is caught at that node, even if the totals happen to
 * agree. One test runs over the positions written here, the other over a suite file when it is
 * present.
 */
#include "searcher_fixture.h"
#include "support/board_perft.h"

#include <filesystem>

namespace {

// Every man stands in the list of its code exactly once, the counts match, the king cells name the kings and
// the kept hash index and lock equal the ones computed from scratch.
void ExpectConsistent(TSearcher& searcher, const unsigned int* pos) {
    int listed = 0;
    for (int code :
         {WPawn, WKnight, WBishop, WRook, WQueen, WKing, BPawn, BKnight, BBishop, BRook, BQueen, BKing}) {
        // The list cell holds the count and the squares follow it, from list + 1 to list + count.
        int list = ListCellOf(code);
        for (unsigned int i = 1; i <= pos[list]; ++i)
            ASSERT_EQ(pos[pos[list + i]], static_cast<unsigned>(code));
        listed += static_cast<int>(pos[list]);
    }
    // The lists alone cannot show a man that is missing from them, so their total is compared with
    // the men found on the board.
    int onBoard = 0;
    for (int square = 11; square <= 88; ++square)
        if (OnBoard(square) && pos[square] != Empty) ++onBoard;
    ASSERT_EQ(listed, onBoard);
    ASSERT_EQ(pos[pos[WhiteKingSquare]], static_cast<unsigned>(WKing));
    ASSERT_EQ(pos[pos[BlackKingSquare]], static_cast<unsigned>(BKing));
    ASSERT_EQ(static_cast<unsigned>(searcher.ComputeHashKey(pos)), pos[HashIndexCell]);
    ASSERT_EQ(searcher.EncodePosition(pos), pos[HashLockCell]);
}

// Leaf moves through the searcher's own generator and MakeMove, checking the position at every node.
uint64_t SearcherPerft(TSearcher& searcher, unsigned int* pos, int depth, int ply, bool check) {
    if (check) {
        ExpectConsistent(searcher, pos);
        // A failed ASSERT leaves only ExpectConsistent itself, so the failure is asked for here.
        // Later nodes then return 0 too and the walk ends quickly.
        if (::testing::Test::HasFatalFailure()) return 0;
    }
    TMove* list = searcher.PlyMoves[ply];
    int n = searcher.GetMoveList(pos, list);
    uint64_t leaves = 0;
    // Moves are numbered from 1. The child is written to this ply's own buffer and the parent is
    // only read, so nothing has to be taken back before the next move. MakeMove returns 0 for a
    // move that may not be played, and it is not counted.
    for (int i = 1; i <= n; ++i) {
        if (!searcher.MakeMove(searcher.PlyPositions[ply], list[i], pos)) continue;
        if (depth == 1) {
            ++leaves;
            // A leaf is not entered by recursion, so it is checked here. Depth must therefore
            // start at 1 or more, since the recursion ends nowhere else.
            if (check) ExpectConsistent(searcher, searcher.PlyPositions[ply]);
        } else {
            leaves += SearcherPerft(searcher, searcher.PlyPositions[ply], depth - 1, ply + 1, check);
        }
    }
    return leaves;
}

struct KnownPerft {
    const char* Name;
    const char* Fen;
    std::vector<uint64_t> Counts; // from depth 1
};

// Position4Mirrored is Position4 with the colours exchanged and the board turned over, so both
// must give the same counts. Names become test names, which GoogleTest limits to letters, digits
// and underscores, each used once.
const KnownPerft Positions[] = {
    {"Start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", {20, 400, 8902, 197281, 4865609}},
    {"Kiwipete",
     "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
     {48, 2039, 97862, 4085603}},
    {"Position3", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", {14, 191, 2812, 43238, 674624}},
    {"Position4", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", {6, 264, 9467, 422333}},
    {"Position4Mirrored",
     "r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 1",
     {6, 264, 9467, 422333}},
    {"Position5", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", {44, 1486, 62379, 2103487}},
    {"Position6",
     "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10",
     {46, 2079, 89890, 3894594}},
};

class SearcherPerftTest : public ::testing::TestWithParam<KnownPerft> {};

TEST_P(SearcherPerftTest, MatchesBoardAndPublishedCountsWithConsistentPositions) {
    const KnownPerft& known = GetParam();
    auto searcher = SearcherAt(known.Fen);
    TChessBoard board = BoardFromFen(known.Fen);
    for (size_t depth = 1; depth <= known.Counts.size(); ++depth) {
        uint64_t leaves = SearcherPerft(*searcher, searcher->RootPosition, static_cast<int>(depth), 0, true);
        ASSERT_FALSE(HasFatalFailure()) << "depth " << depth;
        // A wrong count does not end the test, so the deeper counts are still reported; a broken
        // position does.
        EXPECT_EQ(leaves, known.Counts[depth - 1]) << "depth " << depth;
        if (depth <= 3) {
            EXPECT_EQ(leaves, BoardPerft(board, static_cast<int>(depth))) << "depth " << depth;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Searcher, SearcherPerftTest, ::testing::ValuesIn(Positions),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(SearcherPerftSuite, EveryPositionMatchesTheBoardToDepthThree) {
    const std::string path = std::string(YARVO_SHARED_DATA) + "/perft/perftsuite.epd";
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "public perft suite not found at " << path;
    auto cases = ReadPerftSuite(path);
    ASSERT_FALSE(cases.empty());
    // One searcher serves the whole suite, so SetInitialPosition has to replace everything the
    // previous position left behind.
    auto searcher = NewSearcher();
    for (const PerftCase& entry : cases) {
        TChessBoard board = BoardFromFen(entry.Fen.c_str());
        ASSERT_EQ(searcher->SetInitialPosition(board), 1) << entry.Fen;
        for (int depth = 1; depth <= 3 && depth <= static_cast<int>(entry.Counts.size()); ++depth) {
            uint64_t leaves = SearcherPerft(*searcher, searcher->RootPosition, depth, 0, true);
            ASSERT_FALSE(HasFatalFailure()) << entry.Fen << " depth " << depth;
            EXPECT_EQ(leaves, entry.Counts[depth - 1]) << entry.Fen << " depth " << depth;
            EXPECT_EQ(leaves, BoardPerft(board, depth)) << entry.Fen << " depth " << depth;
        }
    }
}

} // namespace
