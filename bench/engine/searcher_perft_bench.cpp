// Perft through the searcher's generator and copy-make MakeMove: every leaf move is made and tested.
#include "bench_positions.h"

#include <benchmark/benchmark.h>

namespace {

// Each ply has its own move list and child position in the searcher, so a deeper call never
// overwrites the list its caller is still walking. The depth must be at least 1, since the
// recursion ends only at exactly 1.
uint64_t Perft(TSearcher& searcher, unsigned int* pos, int depth, int ply) {
    TMove* list = searcher.PlyMoves[ply];
    const int n = searcher.GetMoveList(pos, list);
    unsigned int* next = searcher.PlyPositions[ply];
    uint64_t leaves = 0;
    // The move list counts from 1: its n moves stand at 1 to n.
    for (int i = 1; i <= n; ++i) {
        // The child is written to next and pos stays the parent for the following move, so nothing
        // has to be taken back. A zero result drops the move from the count.
        if (!searcher.MakeMove(next, list[i], pos)) continue;
        leaves += depth == 1 ? 1 : Perft(searcher, next, depth - 1, ply + 1);
    }
    return leaves;
}

void RunPerft(benchmark::State& state, const char* fen, int depth, uint64_t expected) {
    auto searcher = BenchSearcher(fen, 0);
    uint64_t leaves = 0;
    for (auto _ : state) {
        leaves = Perft(*searcher, searcher->RootPosition, depth, 0);
        benchmark::DoNotOptimize(leaves);
    }
    // Checked after the loop, outside the timing, and against the last iteration's count only.
    if (leaves != expected) state.SkipWithError("perft count differs from the published figure");
    state.counters["leaves"] = static_cast<double>(leaves);
    state.counters["leaves/s"] =
        benchmark::Counter(static_cast<double>(leaves), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_SearcherPerftStartDepth5(benchmark::State& state) {
    RunPerft(state, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 5, 4865609);
}
BENCHMARK(BM_SearcherPerftStartDepth5)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_SearcherPerftKiwipeteDepth4(benchmark::State& state) {
    RunPerft(state, "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 4, 4085603);
}
BENCHMARK(BM_SearcherPerftKiwipeteDepth4)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
