// The signature searches timed: nodes per second of the searches alone, their set-up excluded.
#include "search_signature.h"

#include <benchmark/benchmark.h>

namespace {

// Runs one signature per iteration, the clock running only inside Search(); reports the node total and its
// rate.
template <class Signature> void TimeSearches(benchmark::State& state, Signature&& signature) {
    std::int64_t nodes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        nodes = signature([&](TSearcher& searcher) {
            state.ResumeTiming();
            TPath path = searcher.Search();
            benchmark::DoNotOptimize(path);
            state.PauseTiming();
        });
        state.ResumeTiming();
    }
    state.counters["signature"] = static_cast<double>(nodes);
    state.counters["nodes/s"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_SearchFixedDepth(benchmark::State& state) {
    TimeSearches(state, [](auto&& search) { return search_signature::ChessSignature(search); });
}
BENCHMARK(BM_SearchFixedDepth)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

// The same searches on a table of 1 MB and of 1 GB: what a table far larger than the caches costs.
void BM_SearchTableSize(benchmark::State& state) {
    const int hashSizeK = static_cast<int>(state.range(0));
    TimeSearches(state, [&](auto&& search) { return search_signature::ChessSignature(search, hashSizeK); });
}
BENCHMARK(BM_SearchTableSize)
    ->Arg(1024)
    ->Arg(1024 * 1024)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3);

void BM_VariantSearchFixedDepth(benchmark::State& state) {
    TimeSearches(state, [](auto&& search) { return search_signature::VariantSignature(search); });
}
BENCHMARK(BM_VariantSearchFixedDepth)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// How long each signature position (first argument) takes to reach a depth (second argument) with the
// settings of a fresh options file, or (third argument 1) with null move and history on as well: what a
// shallower tree buys, where nodes per second only tells the speed of each node.
void BM_TimeToDepth(benchmark::State& state) {
    const char* fen = search_signature::ChessPositions[state.range(0)];
    std::int64_t nodes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto searcher = BenchSearcher(fen, search_signature::HashSizeK);
        search_signature::UseDefaultSettings(*searcher);
        searcher->SetMaxDepth(static_cast<int>(state.range(1)));
        searcher->SetUseNullMove(static_cast<int>(state.range(2)));
        searcher->SetUseHistory(static_cast<int>(state.range(2)));
        state.ResumeTiming();
        TPath path = searcher->Search();
        benchmark::DoNotOptimize(path);
        nodes = searcher->GetCurrentPathNodes();
        state.PauseTiming();
        searcher.reset();
        state.ResumeTiming();
    }
    state.counters["nodes"] = static_cast<double>(nodes);
    state.counters["nodes/s"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_TimeToDepth)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 7, 1), {10, 12}, {0, 1}})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

} // namespace
