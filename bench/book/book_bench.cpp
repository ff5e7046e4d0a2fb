// Book builder throughput over the real game collections, and the cost of one probe in a large book.
#include "control/book_builder.h"
#include "control/opening_book.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

// A platform that answers every question with Yes and never has a message waiting.
class TQuietPlatform : public TPlatform {
  public:
    // The client is dropped and StartTimer does nothing, so no timer callback ever comes from this
    // platform.
    void SetTimerClient(TTimerClient*) override {}
    // Time stands still here: an interval measured through this platform comes out as 0.
    long TickCount() override { return 0; }
    int MessageBox(const std::string&, const std::string&, TMessageButtons, TMessageIcon) override {
        return IdYes;
    }
    int ExecuteDialog(TDialog&) override { return IdOk; }
    bool ChooseFile(const TFileRequest&, std::string&) override { return false; }
    void PumpOneMessage() override {}
    void Invalidate() override {}
    void StartTimer(int, int) override {}
    void KillTimer(int) override {}
    void CloseWindow() override {}
};

// An empty list means that the masters directory is absent, which BM_BuildWholeCollection tests
// for. The last name is added without a look at the disk, so a filled list proves only that the
// directory exists.
std::vector<std::string> CollectionFiles() {
    std::vector<std::string> names;
    std::filesystem::path masters = std::filesystem::path(YARVO_SHARED_DATA) / "pgn" / "masters";
    if (!std::filesystem::exists(masters)) return names;
    for (const auto& entry : std::filesystem::directory_iterator(masters))
        if (entry.path().extension() == ".pgn") names.push_back(entry.path().string());
    // A directory iterator gives its entries in no fixed order. Sorting makes each run read the
    // games in the same sequence, with the file added below always last.
    std::sort(names.begin(), names.end());
    names.push_back(std::string(YARVO_SHARED_DATA) + "/pgn/8moves_v3.pgn");
    return names;
}

// The same name gives the same path each time, so repeated builds reuse one file name instead of
// filling the temporary directory.
std::string TempPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("yarvo_bench_" + name)).string();
}

// The platform, the three flags and the host live only for this call, so each build starts with
// the flags at 0. The figures come back through counts; both callers ignore the returned value.
int BuildCollection(const TOpeningTransferBuffer& options, const std::string& bookPath,
                    TBookBuildCounts& counts) {
    TQuietPlatform platform;
    int stop = 0, abort = 0, running = 0;
    TBookBuildHost host{platform, stop, abort, running, bookPath, TempPath("create.log"), {}, {}, {}};
    return CreateOpeningBook(host, CollectionFiles(), options, counts);
}

// Every game of the collection, each to the default 20 half-moves, into a table with room for them all.
void BM_BuildWholeCollection(benchmark::State& state) {
    // Tested before the timing loop, and the return keeps the counters below from being reported
    // for a build that never ran.
    if (CollectionFiles().empty()) {
        state.SkipWithError("the game collections are missing");
        return;
    }
    TOpeningTransferBuffer options;
    options.MaxPositions = 2000000;
    options.CountGames = 0;
    TBookBuildCounts counts;
    for (auto _ : state) BuildCollection(options, TempPath("build.opn"), counts);
    state.counters["games"] = counts.GamesExamined;
    // An iteration-invariant rate multiplies the figure by the number of iterations before
    // dividing by the time, so counts has to hold the figures of one build, not a running total.
    // With 1,000 games and 3 iterations in 2 seconds the rate is 1,500 games a second.
    state.counters["games/s"] = benchmark::Counter(static_cast<double>(counts.GamesExamined),
                                                   benchmark::Counter::kIsIterationInvariantRate);
    state.counters["positions/s"] = benchmark::Counter(static_cast<double>(counts.PositionsExamined),
                                                       benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_BuildWholeCollection)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// A book of a million lines: every position of the collection, repeated until the count is reached, so
// popular positions sit on several lines as they do in a real book.
const TOpeningBook& MillionLineBook() {
    // Built on the first call and kept for the rest of the run, so both probe benchmarks, and the
    // repeated calls the library makes to settle the iteration count, share one book.
    static TOpeningBook book = [] {
        TOpeningTransferBuffer options;
        options.MaxPositions = 2000000;
        options.CountGames = 0;
        options.MinResults = 0;
        options.WhitePercent = 0;
        options.BlackPercent = 0;
        TBookBuildCounts counts;
        std::string path = TempPath("all.opn");
        BuildCollection(options, path, counts);
        std::ifstream in(path);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        std::string million = TempPath("million.opn");
        std::ofstream out(million);
        // The index wraps round the lines read. With 300,000 of them, the first 100,000 are
        // written four times and the others three times. The test for an empty list comes first
        // because the remainder by a size of 0 is undefined; the file then stays empty.
        for (std::size_t i = 0; !lines.empty() && i < 1000000; ++i) out << lines[i % lines.size()] << '\n';
        // Closing writes out what is still buffered. Without it CacheOpenings could read a file
        // that lacks its last lines.
        out.close();
        TOpeningBook loaded;
        loaded.CacheOpenings(million);
        return loaded;
    }();
    return book;
}

void ProbeFrom(benchmark::State& state, TChessBoard game) {
    // Fetched before the timing loop, so the building and loading of the book never count towards
    // the probe time.
    const TOpeningBook& book = MillionLineBook();
    if (book.OpeningCount() < 1000000) {
        state.SkipWithError("the game collections are missing");
        return;
    }
    // A plain counter stands in for a random source: it hands out 1, 2, 3 and so on, so the
    // choices between book moves repeat from run to run.
    int random = 0;
    for (auto _ : state) {
        // Both are fresh for each probe, so no result of the last one carries over into the next.
        TMove move;
        int inBook = 1;
        benchmark::DoNotOptimize(book.GetOpening(game, move, {}, inBook, [&] { return ++random; }));
    }
    state.counters["lines"] = book.OpeningCount();
}

void BM_ProbeStartPosition(benchmark::State& state) {
    ProbeFrom(state, TChessBoard());
}
BENCHMARK(BM_ProbeStartPosition)->Unit(benchmark::kMicrosecond);

void BM_ProbeAfterE4E5(benchmark::State& state) {
    TChessBoard game;
    // Each move is read against the board as it stands, so e4 has to be made before e5 can be
    // translated as Black's reply.
    for (const char* san : {"e4", "e5"}) {
        TMove move;
        game.TranslateAlgebraicMove(san, move);
        game.MakeMove(move, 1);
    }
    ProbeFrom(state, game);
}
BENCHMARK(BM_ProbeAfterE4E5)->Unit(benchmark::kMicrosecond);

} // namespace
