// Perft through the board's own rules: the user-interface generator, copy and test per candidate.
#include "support/board_perft.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// The position is read once, outside the timing. The same board serves all iterations, so
// BoardPerft has to leave it as it found it for the count to hold.
void RunPerft(benchmark::State& state, const char* fen, int depth, uint64_t expected) {
    TPosition position{};
    TChessBoard::TranslateFenToBoard(fen, position);
    TChessBoard board(position);
    uint64_t nodes = 0;
    for (auto _ : state) {
        nodes = BoardPerft(board, depth);
        benchmark::DoNotOptimize(nodes);
    }
    // A wrong count turns the result into an error, so a fast but faulty generator cannot pass for
    // an improvement.
    if (nodes != expected) state.SkipWithError("perft count differs from the published figure");
    state.counters["leaves"] = static_cast<double>(nodes);
    state.counters["leaves/s"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_BoardPerftStartDepth5(benchmark::State& state) {
    RunPerft(state, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 5, 4865609);
}
BENCHMARK(BM_BoardPerftStartDepth5)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_BoardPerftKiwipeteDepth4(benchmark::State& state) {
    RunPerft(state, "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -", 4, 4085603);
}
BENCHMARK(BM_BoardPerftKiwipeteDepth4)->Unit(benchmark::kMillisecond)->Iterations(1);

// The whole public suite one level deeper than the unit tests.
void BM_BoardPerftSuiteDepth4(benchmark::State& state) {
    const std::string path = std::string(YARVO_SHARED_DATA) + "/perft/perftsuite.epd";
    if (!std::filesystem::exists(path)) {
        state.SkipWithError("public perft suite not found");
        return;
    }
    // Read once before the loop, so that parsing the suite file is not timed.
    auto cases = ReadPerftSuite(path);
    int wrong = 0;
    for (auto _ : state) {
        for (const PerftCase& entry : cases) {
            // Unlike in RunPerft, setting up each board is part of the measured time.
            TPosition position{};
            TChessBoard::TranslateFenToBoard(entry.Fen, position);
            TChessBoard board(position);
            // Counts starts at depth 1, so index 3 holds the figure for depth 4. Entries with
            // fewer than four depths are passed over, and the size test has to come first to keep
            // the index in range.
            if (entry.Counts.size() >= 4 && BoardPerft(board, 4) != entry.Counts[3]) ++wrong;
        }
    }
    if (wrong) state.SkipWithError("a suite position differs from its published count");
}
BENCHMARK(BM_BoardPerftSuiteDepth4)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
