#include "engine/time_control.h"
#include "support/positions.h"

#include <gtest/gtest.h>

namespace {

TTimeSettings SettingsOf(int method) {
    TTimeSettings settings;
    settings.Method = method;
    settings.Level = 6;
    settings.TimePerMove = 5;
    settings.ChampionshipMoves = 40;
    settings.IncrementMs = 0;
    return settings;
}

// A control budgeted for White's first move with both clocks at clockMs.
TTimeControl Budgeted(const TTimeSettings& settings, long clockMs, bool engineMode) {
    TChessBoard board;
    board.SetWhiteStart(clockMs);
    board.SetBlackStart(clockMs);
    TTimeControl time;
    time.Configure(settings);
    time.BudgetMove(board, engineMode);
    return time;
}

} // namespace

// The window's timer and the searcher in engine mode stop a search on thresholds of their own: the window
// stops a championship move from three quarters of its target on a steady score, the engine from the
// target; the window stops whether or not a move was found, the engine never without one.
TEST(TimeControl, StopRulesOfBothModes) {
    struct Case {
        const char* What;
        int Method;
        int ChampionshipMoves;
        long Clock, Elapsed;
        bool Stable, HaveMove;
        bool WindowStops, EngineStops;
    };
    // Championship from 43 s, 40 moves: target 1000, at most 40000. One move a period from 5 s: both 2000.
    // Base and increment without increment from 120 s: 3000, extended to 4500. Five seconds a move: 4500.
    const Case cases[] = {
        {"championship, before three quarters", 2, 40, 43000, 750, true, true, false, false},
        {"championship, three quarters, steady", 2, 40, 43000, 751, true, true, true, false},
        {"championship, past the target, steady", 2, 40, 43000, 1001, true, true, true, true},
        {"championship, past the target, unsteady", 2, 40, 43000, 1001, false, true, false, false},
        {"championship, 1.75 targets, unsteady", 2, 40, 43000, 1750, false, true, true, true},
        {"championship, just short of 1.75", 2, 40, 43000, 1749, false, true, false, false},
        {"championship, no move yet", 2, 40, 43000, 1750, true, false, true, false},
        {"championship, all that is left", 2, 1, 5000, 2000, false, true, true, false},
        {"increment, before the normal time", 3, 40, 120000, 2999, true, true, false, false},
        {"increment, normal time, steady", 3, 40, 120000, 3000, true, true, true, true},
        {"increment, normal time, unsteady", 3, 40, 120000, 3000, false, true, false, false},
        {"increment, extended time", 3, 40, 120000, 4500, false, true, true, true},
        {"increment, no move yet", 3, 40, 120000, 4500, true, false, true, false},
        {"per move, half a second early", 1, 40, 0, 4499, true, true, false, false},
        {"per move, time up, unsteady", 1, 40, 0, 4500, false, true, true, true},
        {"per move, no move yet", 1, 40, 0, 4500, true, false, true, false},
        {"fixed depth", 0, 40, 0, 10000000, true, true, false, false},
        {"infinite", 4, 40, 0, 10000000, true, true, false, false},
    };
    for (const Case& c : cases) {
        TTimeSettings settings = SettingsOf(c.Method);
        settings.ChampionshipMoves = c.ChampionshipMoves;
        const TTimeControl window = Budgeted(settings, c.Clock, false);
        const TTimeControl engine = Budgeted(settings, c.Clock, true);
        EXPECT_EQ(window.WindowStopDue(c.Elapsed, c.Stable), c.WindowStops) << c.What;
        EXPECT_EQ(EngineStopDue(engine.Limits(), c.Elapsed, c.Stable, c.HaveMove), c.EngineStops) << c.What;
    }
}

// The budget is made from the clocks of the side to move; engine mode keeps seconds per move as a
// base-and-increment move of fixed length, which the window leaves to its timer.
TEST(TimeControl, BudgetsOfAMove) {
    TChessBoard board;
    board.SetWhiteStart(120000);
    board.SetBlackStart(43000);
    PlayMoves(board, {"e2e4"});
    struct Case {
        int Method;
        bool EngineMode;
        int RuleMethod;
        long Normal, Extended, Target, Max;
    };
    const Case cases[] = {
        {2, false, 0, 0, 0, 1000, 40000}, {2, true, 2, 0, 0, 1000, 40000}, {3, false, 0, 806, 1209, 0, 0},
        {3, true, 3, 806, 1209, 0, 0}, // behind: three quarters of 43000 / 40
        {1, false, 0, 0, 0, 0, 0},        {1, true, 3, 4500, 4500, 0, 0},  {0, true, 0, 0, 0, 0, 0},
        {4, true, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        TTimeControl time;
        time.Configure(SettingsOf(c.Method));
        time.SetStartTick(777);
        time.BudgetMove(board, c.EngineMode);
        const TSearchLimits& limits = time.Limits();
        const std::string what = std::to_string(c.Method) + (c.EngineMode ? " engine" : " window");
        EXPECT_EQ(limits.Method, c.RuleMethod) << what;
        EXPECT_EQ(limits.StartTick, 777) << what;
        EXPECT_EQ(limits.Increment.Normal, c.Normal) << what;
        EXPECT_EQ(limits.Increment.Extended, c.Extended) << what;
        EXPECT_EQ(limits.Championship.Target, c.Target) << what;
        EXPECT_EQ(limits.Championship.Max, c.Max) << what;
    }
}

// A budget of one kind stays until the next of that kind: a move under another control leaves it.
TEST(TimeControl, BudgetsStayUntilReplaced) {
    TChessBoard board;
    board.SetWhiteStart(120000);
    board.SetBlackStart(120000);
    TTimeControl time;
    time.Configure(SettingsOf(3));
    time.BudgetMove(board, false);
    time.Configure(SettingsOf(1));
    time.BudgetMove(board, false);
    EXPECT_EQ(time.Limits().Increment.Normal, 3000);
    EXPECT_EQ(time.Limits().Increment.Extended, 4500);
}

TEST(TimeControl, DepthLimits) {
    const std::pair<int, std::optional<int>> cases[] = {{0, 6}, {1, 49}, {2, 49}, {3, 49}, {4, 49}, {5, {}}};
    for (const auto& [method, depth] : cases) {
        TTimeControl time;
        time.Configure(SettingsOf(method));
        EXPECT_EQ(time.DepthLimit(), depth) << method;
    }
}

// Count-down controls start full and stop at 0; the others count up from where they are.
TEST(TimeControl, ClockRunOfTheMover) {
    struct Case {
        int Method;
        long Start, Elapsed, White;
    };
    const Case cases[] = {
        {3, 120000, 700, 119300}, {3, 120000, 120700, 0}, {2, 600000, 1000, 599000},
        {1, 0, 700, 700},         {0, 0, 700, 700},       {4, 0, 700, 700},
    };
    for (const Case& c : cases) {
        TTimeSettings settings = SettingsOf(c.Method);
        settings.BaseMinutes = 2;
        settings.ChampionshipTime = 600;
        TTimeControl time;
        time.Configure(settings);
        TChessBoard board;
        time.SetClockStarts(board);
        EXPECT_EQ(board.GetWhiteClock(), c.Start) << c.Method;
        EXPECT_EQ(board.GetBlackClock(), c.Start) << c.Method;
        EXPECT_EQ(time.RunClockOfMover(board, c.Elapsed), c.White) << c.Method;
        EXPECT_EQ(board.GetWhiteClock(), c.White) << c.Method;
        EXPECT_EQ(board.GetBlackClock(), c.Start) << c.Method;
    }
}

// The increment goes to the side about to move; a new period goes to both with the move that ends it.
TEST(TimeControl, IncrementsAndPeriods) {
    TTimeSettings increment = SettingsOf(3);
    increment.IncrementMs = 12000;
    TTimeSettings period = SettingsOf(2);
    period.ChampionshipMoves = 1;
    period.ChampionshipTime = 10;
    struct Case {
        TTimeSettings Settings;
        bool BlackToMove;
        long White, Black;
    };
    const Case cases[] = {
        {increment, false, 13000, 1000},
        {increment, true, 1000, 13000},
        {period, false, 1000, 1000}, // White's move ends no period of one move
        {period, true, 11000, 11000},
    };
    for (const Case& c : cases) {
        TTimeControl time;
        time.Configure(c.Settings);
        TChessBoard board;
        if (c.BlackToMove) PlayMoves(board, {"e2e4"});
        board.SetWhiteClock(1000);
        board.SetBlackClock(1000);
        time.AddClockBonuses(board);
        EXPECT_EQ(board.GetWhiteClock(), c.White) << c.Settings.Method << c.BlackToMove;
        EXPECT_EQ(board.GetBlackClock(), c.Black) << c.Settings.Method << c.BlackToMove;
    }
}
