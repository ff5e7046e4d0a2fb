/*
 * Checks move generation by counting the positions reached at each depth and comparing the totals
 * with known figures. A short built-in table always runs, and a larger suite is read from a shared
 * data file when it is present.
 */
#include "support/board_perft.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

struct KnownPerft {
    const char* Name;
    const char* Fen;
    // The first entry belongs to depth 1, so for the start position depth 2 is compared with 400.
    std::vector<uint64_t> Counts;
};

// Published figures; deeper levels belong to the benchmark.
const KnownPerft KnownPositions[] = {
    {"Start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", {20, 400, 8902, 197281}},
    {"Kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -", {48, 2039, 97862}},
    {"Position3", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", {14, 191, 2812, 43238}},
    {"Position4", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", {6, 264, 9467}},
    {"Position4Mirrored", "r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 1", {6, 264, 9467}},
    {"Position5", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", {44, 1486, 62379}},
};

class KnownPerftTest : public ::testing::TestWithParam<KnownPerft> {};

// One position also appears with its colours swapped and must give the same counts, which exposes
// rules that treat White and Black differently.
TEST_P(KnownPerftTest, MatchesPublishedCounts) {
    const KnownPerft& known = GetParam();
    TPosition position{};
    ASSERT_EQ(TChessBoard::TranslateFenToBoard(known.Fen, position), 1);
    TChessBoard board(position);
    for (size_t depth = 1; depth <= known.Counts.size(); ++depth)
        EXPECT_EQ(BoardPerft(board, static_cast<int>(depth)), known.Counts[depth - 1]) << "depth " << depth;
}

INSTANTIATE_TEST_SUITE_P(Board, KnownPerftTest, ::testing::ValuesIn(KnownPositions),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(PerftSuite, EveryPositionMatchesToDepthThree) {
    const std::string path = std::string(YARVO_SHARED_DATA) + "/perft/perftsuite.epd";
    // A missing data file skips the test and does not fail it.
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "public perft suite not found at " << path;
    auto cases = ReadPerftSuite(path);
    // Without this, a file that yields no cases would pass unnoticed.
    ASSERT_FALSE(cases.empty());
    for (const PerftCase& entry : cases) {
        TPosition position{};
        ASSERT_EQ(TChessBoard::TranslateFenToBoard(entry.Fen, position), 1) << entry.Fen;
        TChessBoard board(position);
        // Stops at depth 3 to limit the running time, or earlier if an entry lists fewer counts.
        for (size_t depth = 1; depth <= 3 && depth <= entry.Counts.size(); ++depth)
            EXPECT_EQ(BoardPerft(board, static_cast<int>(depth)), entry.Counts[depth - 1])
                << entry.Fen << " depth " << depth;
    }
}

} // namespace
