#include "control/game_controller.h"
#include "engine/globals.h"
#include "engine/log_writer.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

// The host's increment keeps its fraction of a second while the settings hold its whole seconds.
long IncrementMsOf(const TSettings& settings, std::optional<long> hostIncrementMs) {
    if (hostIncrementMs && *hostIncrementMs / 1000 == settings.Increment) return *hostIncrementMs;
    return settings.Increment * 1000L;
}

TTimeSettings TimeSettingsOf(const TSettings& settings, std::optional<long> hostIncrementMs, int movesToGo,
                             bool scaledReserve, long hostLagMs) {
    return {settings.SearchMethod,
            settings.Level,
            settings.TimePerMove,
            settings.ChampionshipMoves,
            settings.ChampionshipTime,
            settings.BaseMinutes,
            IncrementMsOf(settings, hostIncrementMs),
            movesToGo,
            scaledReserve,
            scaledReserve ? hostLagMs : 0};
}

void LogChampionshipBudget(const std::string& log, const TChampionshipBudget& budget,
                           const TTimeSettings& settings) {
    writeMessage(log, "MovesMade", budget.MovesMade);
    writeMessage(log, "MovesLeft", budget.MovesLeft);
    writeMessage(log, "ChampTime", settings.ChampionshipTime);
    writeMessage(log, "ChampMoves", settings.ChampionshipMoves);
}

} // namespace

// The settings change through the dialogs, the options file, the host and the suites: each use of the
// time control takes them as they are now.
TTimeControl& TGameController::TimeControl() {
    Time.Configure(
        TimeSettingsOf(Settings, HostIncrementMs, HostMovesToGo, ScaledClockReserve, HostLag.Ms()));
    return Time;
}

void TGameController::InitialiseSearchParameters() {
    TTimeControl& time = TimeControl();
    // The clock the budget is made from, so that a match can be checked against the host's clocks.
    if (Session.Logs.Verbose && time.CountsDown())
        writeMessage(Session.Logs.VerbosePath,
                     "Clock for this move " + std::to_string(MoverClock(*GameBoard)));
    const std::optional<int> depth = time.DepthLimit();
    if (depth) Searcher->SetMaxDepth(*depth);
    if (DepthBound > 0) Searcher->SetMaxDepth(std::min(depth.value_or(DepthBound), DepthBound));
    time.BudgetMove(*GameBoard, Rules.SearchKeepsOwnTime);
    if (MoveTimeBound > 0) time.BoundMoveTime(MoveTimeBound);
    if (Session.Logs.Verbose && Settings.SearchMethod == 2)
        LogChampionshipBudget(Session.Logs.VerbosePath, time.Limits().Championship, time.GetSettings());
    ApplySearchOptions(*Searcher);
    TellSearcherMode();
}

// The options of the computer-play dialogs, which every search of the controller runs with.
void TGameController::ApplySearchOptions(TSearcher& searcher) const {
    searcher.SetMaxQuiesceDepth(Settings.QuiescenceDepth);
    searcher.SetNullMoveStopMaterial(Settings.NullMoveStopMaterial);
    searcher.SetContempt(Settings.Contempt);
    searcher.SetUseHistory(Settings.UseHistory);
    searcher.SetUseSingleReplyExtensions(Settings.SingleReplyExtensions);
    searcher.SetRandomMoveOrder(Settings.RandomMoveOrdering);
    searcher.SetHashReadReduce(Settings.HashReadReduce);
    searcher.SetHashWriteReduce(Settings.HashWriteReduce);
    searcher.SetUseMinimalWindow(Settings.MinimalWindow);
    searcher.SetUseNullMove(Settings.NullMove);
    searcher.SetUseFailHighReductions(Settings.FailHighReductions);
    searcher.SetNullMoveReduceDepth(Settings.NullMoveReduceDepth);
    searcher.SetUseCheckExtensions(Settings.CheckExtensions);
    searcher.SetUsePawnPushExtensions(Settings.PawnPushExtensions);
    searcher.SetMaxExtensions(Settings.MaxExtensions);
    searcher.SetAspireWindow(Settings.AspirationWindow);
    searcher.SetUseRecaptureExtensions(Settings.RecaptureExtensions);
    searcher.SetPrintPV(Session.Logs.PrintPV);
    searcher.SetFeatures(SearchFeatures);
}

void TGameController::UseStrongestSearch() {
    Settings.NullMove = 1;
    Settings.UseHistory = 1;
    SearchFeatures = TSearchFeatures{};
}

bool TGameController::UsesStrongestSearch() const {
    return Settings.NullMove != 0 && Settings.UseHistory != 0 && SearchFeatures == TSearchFeatures{};
}

// Each computer move starts from the clock recorded for the current ply, whatever the clock showed.
void TGameController::ResetClocksToPrevious() {
    const int ply = GameBoard->LastMoveMade();
    if (GameBoard->GetMover() == 0)
        GameBoard->SetWhiteClock(GameBoard->GetWhiteClockHistory(ply));
    else
        GameBoard->SetBlackClock(GameBoard->GetBlackClockHistory(ply));
}

void TGameController::CmPlayBest() {
    if (Searching) Searcher->ExitWithMove();
}

void TGameController::CmStopSearch() {
    if (Study.AnalysisSearching) Study.Halted = true;
    if (Searching || Pondering) Searcher->ExitWithoutMove();
}
