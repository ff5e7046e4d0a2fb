#pragma once
// The play state the game controller keeps to itself, for tests that put a game into a state no command
// reaches (a search marked as running, setup mode entered without its dialog, a clock's flag fallen) or
// that look at a step's bookkeeping. Production code goes through the controller's verbs.
#include "control/game_controller.h"

struct TControllerSeam {
    explicit TControllerSeam(TGameController& game)
        : WhiteFlagged(game.WhiteFlagged), BlackFlagged(game.BlackFlagged), SetupPosition(game.SetupPosition),
          SetupMode(game.SetupMode), LastPath(game.LastPath), OldTime(game.OldTime), InBook(game.InBook),
          Searching(game.Searching), Pondering(game.Pondering), LongJobRunning(game.LongJobRunning),
          RootSnapshot(game.RootSnapshot), StopRequested(game.StopRequested),
          AbortRequested(game.AbortRequested), Searcher(game.Searcher), OpeningCache(game.OpeningCache),
          ShownPath(game.ShownPath), SuiteTimed(game.SuiteTimed), GameBoard(game.GameBoard) {}

    int& WhiteFlagged;
    int& BlackFlagged;
    TPosition& SetupPosition;
    int& SetupMode;
    TPath& LastPath;
    long& OldTime;
    int& InBook;
    int& Searching;
    int& Pondering;
    int& LongJobRunning;
    TPosition& RootSnapshot;
    int& StopRequested;
    int& AbortRequested;
    std::unique_ptr<TSearcher>& Searcher;
    TOpeningBook& OpeningCache;
    TGameController::TShownPath& ShownPath;
    int& SuiteTimed;
    std::unique_ptr<TChessBoard>& GameBoard;
};
