#include "control/board_factory.h"
#include "control/game_controller.h"
#include "game/eval_note.h"

namespace {

// The analysis's scores as the eval comments after the moves; a position where the game had ended has
// none.
void WriteEvalNotes(const TGameAnalysis& analysis, TGameRecord& record) {
    for (std::size_t ply = 1; ply < analysis.Plies.size(); ++ply)
        if (analysis.Plies[ply].Depth > 0)
            SetEvalNote(record, static_cast<int>(ply), analysis.Plies[ply].Score);
        else
            EraseEvalNotes(record, static_cast<int>(ply));
}

} // namespace

// Analyse Game runs on a searcher of its own, so that the game's searcher, its table and its mate
// bookkeeping are as they were for the next computer move; it runs as a long job, which a close or
// Escape stops.
bool TGameController::AnalyseGame(int msPerMove) {
    if (Searching || Pondering || LongJobRunning || SetupMode || msPerMove <= 0) return false;
    const std::unique_ptr<TSearcher> searcher =
        NewSearcher(Settings.Variant, Settings.HashTableSize, Session.Logs);
    ApplySearchOptions(*searcher);
    TSearchMode mode = SearchMode();
    mode.Pondering = 0;
    searcher->SetMode(mode);
    LongJobRunning = 1;
    AnalysingGame = 1;
    std::optional<TGameAnalysis> result = ::AnalyseGame(
        TAnalysisRun{Platform, StopRequested, Settings.Variant, msPerMove}, *GameBoard, *searcher);
    AnalysingGame = 0;
    LongJobRunning = 0;
    const bool closing = StopRequested && !AbortRequested;
    StopRequested = 0;
    AbortRequested = 0;
    const bool done = result.has_value();
    if (done) {
        Analysis = std::move(result);
        WriteEvalNotes(*Analysis, GameBoard->Record());
        GameBoard->SetGameSaved(0);
    }
    UpdateAllGraphics(0);
    if (closing) CloseWindow();
    return done;
}

const TGameAnalysis* TGameController::ShownAnalysis(int& plies) const {
    plies = Analysis ? Analysis->PliesOf(*GameBoard) : 0;
    return plies > 1 ? &*Analysis : nullptr;
}
