// The Load Game list on a large collection: the reading of the whole file in the window's slices, the
// longest slice (the longest the window waits for its events), and the loading of the last game.
//   bench_game_list <file.pgn>    (bench/game_list.sh makes a file of 100 000 games and runs it)
#include "game/pgn.h"
#include "game/pgn_index.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

// As the window reads: slices of this many tags and moves, its events handled between them.
constexpr int SliceTokens = 2000;

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_game_list <file.pgn>\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    TPGNIndexer indexer(argv[1]);
    if (!indexer.IsOpen()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    std::vector<double> slices;
    for (bool more = true; more;) {
        const auto sliceStart = std::chrono::steady_clock::now();
        more = indexer.Step(SliceTokens);
        slices.push_back(MillisecondsSince(sliceStart));
    }
    const double listed = MillisecondsSince(start);
    const std::vector<TPGNGameEntry>& games = indexer.Games();
    if (games.empty()) return 1;

    const auto loadStart = std::chrono::steady_clock::now();
    TChessBoard board;
    const bool loaded = LoadPGNAt(board, argv[1], games.back().Offset);
    const double loadTime = MillisecondsSince(loadStart);

    std::printf("file: %.1f MB, %zu games\n", static_cast<double>(indexer.FileSize()) / 1e6, games.size());
    std::sort(slices.begin(), slices.end());
    std::printf(
        "list: %.0f ms in %zu slices; slice median %.2f ms, 99th percentile %.2f ms, longest %.2f ms\n",
        listed, slices.size(), slices[slices.size() / 2], slices[slices.size() * 99 / 100], slices.back());
    std::printf("last game: %s, %d half-moves listed, %d loaded in %.2f ms\n", loaded ? "loaded" : "refused",
                games.back().HalfMoves, board.TotalMovesMade(), loadTime);
    return loaded ? 0 : 1;
}
