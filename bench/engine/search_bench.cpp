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

void BM_VariantSearchFixedDepth(benchmark::State& state) {
    TimeSearches(state, [](auto&& search) { return search_signature::VariantSignature(search); });
}
BENCHMARK(BM_VariantSearchFixedDepth)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

} // namespace
