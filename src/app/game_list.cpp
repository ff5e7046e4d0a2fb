#include "app/game_list.h"

namespace {

// A slice of this many tags and moves takes about a millisecond; the progress shows at most ten times a
// second, so the window handles its events that often however large the file.
constexpr int SliceTokens = 2000;
constexpr long ProgressPeriodMs = 100;

int PercentDone(const TPGNIndexer& indexer) {
    if (indexer.FileSize() <= 0) return 0;
    return static_cast<int>(indexer.BytesDone() * 100 / indexer.FileSize());
}

std::string ProgressText(const TPGNIndexer& indexer) {
    return "Reading games: " + std::to_string(indexer.Games().size());
}

} // namespace

bool ListPGNGames(TPlatform& platform, const std::string& path, std::vector<TPGNGameEntry>& games) {
    TPGNIndexer indexer(path);
    long shown = platform.TickCount();
    while (indexer.Step(SliceTokens)) {
        if (platform.TickCount() - shown < ProgressPeriodMs) continue;
        shown = platform.TickCount();
        if (!platform.ShowProgress(ProgressText(indexer), PercentDone(indexer))) {
            platform.EndProgress();
            return false;
        }
    }
    platform.EndProgress();
    games = indexer.TakeGames();
    return true;
}
