#include "control/game_controller.h"
#include "control/test_suite.h"
#include "engine/globals.h"

bool TGameController::TickIsFree() {
    if (FirstTick) {
        FirstTick = false;
        AnalysisTick = Platform.TickCount();
    }
    if (AnalysingGame) return false;
    if (StudyTick()) return false;
    if (SetupMode) return false;
    // A computer move never starts inside another search's message pump.
    if (ComputerMovePending && !Searching && !Pondering) {
        ComputerMovePending = 0;
        ComputerMove();
        return false;
    }
    return true;
}

// The window's heartbeat: timer 1 runs the clocks and the stop rules of the running search. A search
// started here pumps messages, so this runs again inside it. An engine host's session takes the ticks
// itself and shares only TickIsFree.
void TGameController::EvTimer(unsigned int timerId) {
    if (!TickIsFree()) return;
    if (timerId != 1 || GameBoard->GameStatus() != 0) return;

    Platform.Invalidate();
    const long now = Platform.TickCount();
    const long elapsed = now - OldTime;
    if (elapsed <= 500) return;
    OldTime = now;
    TTimeControl& time = TimeControl();
    if (SuiteTimed && now - time.Limits().StartTick > SuiteTimeLimit) StopAtSuiteTimeLimit(*Searcher);
    const bool white = GameBoard->GetMover() == 0;
    const long clock = time.RunClockOfMover(*GameBoard, elapsed);
    if (time.CountsDown()) FlagIfFallen(clock, white ? WhiteFlagged : BlackFlagged);
    DrawClocks();
    Platform.Invalidate();
    if (!Searching) return;
    // The searches of a level's root moves are of the replies: their lines are not the computer's.
    if (Settings.Display.ShowAnalysis && !ScoringRootMoves && now - AnalysisTick >= 1000) {
        AnalysisTick = now;
        DrawCurrentSearchPath(Searcher->GetPrincipalPath());
        Platform.Invalidate();
    }
    if (Pondering) return;
    if (time.WindowStopDue(now - SearchStartTick, Searcher->ScoreStable != 0)) Searcher->ExitWithMove();
}

// A fallen flag is only marked: the game goes on with the clock at 0.
void TGameController::FlagIfFallen(long clock, int& flagged) {
    if (!AutoFlag || flagged || clock > 0 || GameBoard->TotalMovesMade() == 0) return;
    // The timer restarts from now; timer 2 does not run outside engine mode.
    Platform.KillTimer(1);
    Platform.StartTimer(1, 500);
    flagged = 1;
}
