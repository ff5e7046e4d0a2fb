#include "control/game_controller.h"
#include "control/test_suite.h"
#include "control/xboard_session.h"
#include "engine/globals.h"

// The heartbeat of both modes: timer 1 runs the clocks and the stop rules of the running search, timer 2
// reads the engine protocol. A search started here pumps messages, so this runs again inside it.
void TGameController::EvTimer(unsigned int timerId) {
    if (FirstTick) {
        FirstTick = false;
        AnalysisTick = Platform.TickCount();
    }
    if (SetupMode) return;
    // A computer move never starts inside another search's message pump.
    if (ComputerMovePending && !Searching && !Pondering) {
        ComputerMovePending = 0;
        ComputerMove();
        return;
    }
    if (Session.WinBoard) {
        if (timerId == 2 && XBoard) XBoard->MonitorXBoard();
        return;
    }
    if (timerId != 1 || GameBoard->GameStatus() != 0) return;

    Platform.Invalidate();
    const long now = Platform.TickCount();
    const long elapsed = now - OldTime;
    if (elapsed <= 500) return;
    OldTime = now;
    if (SuiteTimed && now - globalstarttime > SuiteTimeLimit) StopAtSuiteTimeLimit(*Searcher);
    RunClockOfMover(elapsed);
    DrawClocks();
    Platform.Invalidate();
    if (!Searching) return;
    if (Settings.ShowAnalysis && !Session.WinBoard && now - AnalysisTick >= 1000) {
        AnalysisTick = now;
        DrawCurrentSearchPath(Searcher->GetPrincipalPath());
        Platform.Invalidate();
    }
    if (Pondering) return;
    ApplyStopRules(now);
}

void TGameController::RunClockOfMover(long elapsed) {
    const bool white = GameBoard->GetMover() == 0;
    long clock = white ? GameBoard->GetWhiteClock() : GameBoard->GetBlackClock();
    const bool countDown = Settings.SearchMethod == 2 || Settings.SearchMethod == 3;
    if (countDown) {
        clock = clock - elapsed < 0 ? 0 : clock - elapsed;
    } else {
        clock += elapsed;
    }
    if (white)
        GameBoard->SetWhiteClock(clock);
    else
        GameBoard->SetBlackClock(clock);
    if (countDown) FlagIfFallen(clock, white ? WhiteFlagged : BlackFlagged);
}

// A fallen flag is only marked: the game goes on with the clock at 0.
void TGameController::FlagIfFallen(long clock, int& flagged) {
    if (!AutoFlag || Session.WinBoard || flagged || clock > 0 || GameBoard->TotalMovesMade() == 0) return;
    // The timer restarts from now; timer 2 does not run outside engine mode.
    Platform.KillTimer(1);
    Platform.StartTimer(1, 500);
    flagged = 1;
}

void TGameController::ApplyStopRules(long now) {
    const long t = now - SearchStartTick;
    switch (Settings.SearchMethod) {
    case 1:
        if (t >= Settings.TimePerMove * 1000L - 500) Searcher->ExitWithMove();
        break;
    case 2:
        if (t > 0.75 * ChampTargetTime &&
            (Searcher->ScoreStable == 1 || 1.75 * ChampTargetTime <= t || t >= ChampMaxTime))
            Searcher->ExitWithMove();
        break;
    case 3:
        if (t >= normalmovetime && (Searcher->ScoreStable || t >= extendmaxmovetime))
            Searcher->ExitWithMove();
        break;
    default: break;
    }
}
