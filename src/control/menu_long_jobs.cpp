#include "control/book_builder.h"
#include "control/game_controller.h"
#include "control/match_log.h"
#include "control/test_suite.h"
#include "engine/globals.h"

#include <algorithm>
#include <cstdint>

// The Special menu's long jobs run on the game's own board, searcher, timer and picture.

// A suite position is set up as a new game of the current variant; the controller's timer ends each search
// at its time limit, and Enter and Escape reach it as they do any search. The run replaces the game in
// progress, so the game after it takes a new number, as after New Game, and its moves are auto-saved
// beside the replaced game rather than over it.
class TGameController::TGameSuiteHost : public TSuiteHost {
  public:
    explicit TGameSuiteHost(TGameController& game) : Game(game) {}

    void CreateSearcherAndBoard(const TPosition& setup) override {
        if (!ReplacedTheGame) Game.TakeNextGameNumber();
        ReplacedTheGame = true;
        Game.StartFromPosition(setup);
    }
    TChessBoard& GameBoard() override { return *Game.GameBoard; }
    TSearcher& Searcher() override { return *Game.Searcher; }
    void SetSearchMethod(int method) override { Game.Settings.SearchMethod = method; }
    void InitialiseSearchParameters() override { Game.InitialiseSearchParameters(); }
    void UpdateAllGraphics() override { Game.UpdateAllGraphics(0); }
    void BeginSuiteSearch(long long timeLimitMs, long startTick) override {
        Game.RootSnapshot = Game.GameBoard->GetPosition();
        Game.SuiteTimeLimit = static_cast<int>(std::min<long long>(timeLimitMs, INT32_MAX));
        Game.Time.SetStartTick(startTick);
        Game.Searcher->SetLimits(Game.Time.Limits());
        Game.Searching = 1;
        Game.SuiteTimed = 1;
    }
    void EndSuiteSearch() override {
        Game.Searching = 0;
        Game.SuiteTimed = 0;
    }

  private:
    TGameController& Game;
    bool ReplacedTheGame = false;
};

void TGameController::CmCreateOpeningBook() {
    TBookBuildHost host{Platform,
                        StopRequested,
                        AbortRequested,
                        LongJobRunning,
                        Session.OpeningsPath,
                        Session.WorkingPath("create.log"),
                        {},
                        {},
                        [this] { CloseWindow(); },
                        Session.Logs};
    if (View) {
        host.ShowGamesCount = [this](int games) { View->ShowGamesCount(games); };
        host.RestorePanel = [this] { View->RestoreAnalysisPanel(); };
    }
    ::CmCreateOpeningBook(host, OpeningCache);
}

void TGameController::CmRunTestSuite() {
    TGameSuiteHost host(*this);
    TSuiteSettings settings{Settings.HashTableSize,       Settings.QuiescenceDepth,
                            Settings.MinimalWindow,       Settings.AspirationWindow,
                            Settings.UseHistory,          Settings.CheckExtensions,
                            Settings.RecaptureExtensions, Settings.PawnPushExtensions};
    TTestSuiteRun run{Platform, host, StopRequested, Session.SuiteSummaryPath, settings,
                      {},       {},   Session.Logs};
    ::CmRunTestSuite(run, Searching || Pondering ? Searcher.get() : nullptr);
}

void TGameController::CmAnalysePGN() {
    ::CmAnalysePGN(Platform, Searching || Pondering ? Searcher.get() : nullptr);
}
