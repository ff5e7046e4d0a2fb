#include "app/app_globals.h"
#include "app/window_drawing.h"
#include "app/yarvo_window.h"
#include "control/book_builder.h"
#include "control/match_log.h"
#include "control/test_suite.h"
#include "engine/globals.h"

#include <algorithm>
#include <cstdint>

// The Special menu's long jobs run on the window's own board, searcher, timer and picture.

namespace {

// A suite position is set up as a new game of the current variant; the window's timer ends each search
// at its time limit, and Enter and Escape reach it as they do any search. The run replaces the game in
// progress, so the game after it takes a new number, as after New Game, and its moves are auto-saved
// beside the replaced game rather than over it.
class TWindowSuiteHost : public TSuiteHost {
  public:
    explicit TWindowSuiteHost(TYarvoWindow& window) : Window(window) {}

    void CreateSearcherAndBoard(const TPosition& setup) override {
        if (!ReplacedTheGame) Window.GameNumber += 1;
        ReplacedTheGame = true;
        Window.SetupPosition = setup;
        Window.SetupMode = 1;
        Window.CreateSearcherAndBoard();
        Window.SetupMode = 0;
    }
    TChessBoard& GameBoard() override { return *Window.GameBoard; }
    TSearcher& Searcher() override { return *Window.Searcher; }
    void SetSearchMethod(int method) override { Window.SearchMethod = method; }
    void InitialiseSearchParameters() override { Window.InitialiseSearchParameters(); }
    void UpdateAllGraphics() override { Window.UpdateAllGraphics(0); }
    void BeginSuiteSearch(long long timeLimitMs, long startTick) override {
        Window.RootSnapshot = Window.GameBoard->GetPosition();
        Window.SuiteTimeLimit = static_cast<int>(std::min<long long>(timeLimitMs, INT32_MAX));
        globalstarttime = startTick;
        Window.Searching = 1;
        Window.SuiteTimed = 1;
    }
    void EndSuiteSearch() override {
        Window.Searching = 0;
        Window.SuiteTimed = 0;
    }

  private:
    TYarvoWindow& Window;
    bool ReplacedTheGame = false;
};

} // namespace

void TYarvoWindow::CmCreateOpeningBook() {
    TBookBuildHost host{Platform,
                        StopRequested,
                        AbortRequested,
                        LongJobRunning,
                        OPENINGS,
                        WorkingPath("create.log"),
                        {},
                        {},
                        [this] { CloseWindow(); }};
    if (Drawing) {
        host.ShowGamesCount = [this](int games) { Drawing->ShowGamesCount(games); };
        host.RestorePanel = [this] { Drawing->RestoreAnalysisPanel(); };
    }
    ::CmCreateOpeningBook(host, OpeningCache);
}

void TYarvoWindow::CmRunTestSuite() {
    TWindowSuiteHost host(*this);
    TSuiteSettings settings{HashTableSize, QuiescenceDepth, MinimalWindow,       AspirationWindow,
                            UseHistory,    CheckExtensions, RecaptureExtensions, PawnPushExtensions};
    TTestSuiteRun run{Platform, host, StopRequested, SUITESUMMARY, settings, {}, {}};
    ::CmRunTestSuite(run, Searching || Pondering ? Searcher.get() : nullptr);
}

void TYarvoWindow::CmAnalysePGN() {
    ::CmAnalysePGN(Platform, Searching || Pondering ? Searcher.get() : nullptr);
}
