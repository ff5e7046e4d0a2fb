#include "control/game_controller.h"
#include "control/time_budget.h"
#include "engine/globals.h"
#include "engine/log_writer.h"

#include <string>

namespace {

long MoverClock(const TChessBoard& board) {
    return board.GetMover() == 0 ? board.GetWhiteClock() : board.GetBlackClock();
}

long OtherClock(const TChessBoard& board) {
    return board.GetMover() == 0 ? board.GetBlackClock() : board.GetWhiteClock();
}

} // namespace

void TGameController::InitialiseSearchParameters() {
    // The clock the budget is made from, so that a match can be checked against the host's clocks.
    if (Session.Logs.Verbose && (Settings.SearchMethod == 2 || Settings.SearchMethod == 3))
        writeMessage(Session.Logs.VerbosePath,
                     "Clock for this move " + std::to_string(MoverClock(*GameBoard)));
    switch (Settings.SearchMethod) {
    case 0: Searcher->SetMaxDepth(Settings.Level); break;
    case 1:
    case 4: Searcher->SetMaxDepth(49); break;
    case 2: {
        Searcher->SetMaxDepth(49);
        const TChampionshipBudget budget =
            ChampionshipBudget(MoverClock(*GameBoard), GameBoard->LastMoveMade(), Settings.ChampionshipMoves);
        ChampMaxTime = budget.Max;
        ChampTargetTime = budget.Target;
        globalmeansearchtime = ChampTargetTime;
        globalsearchtimeleft = ChampMaxTime;
        if (Session.Logs.Verbose) {
            writeMessage(Session.Logs.VerbosePath, "MovesMade", budget.MovesMade);
            writeMessage(Session.Logs.VerbosePath, "MovesLeft", budget.MovesLeft);
            writeMessage(Session.Logs.VerbosePath, "ChampTime", Settings.ChampionshipTime);
            writeMessage(Session.Logs.VerbosePath, "ChampMoves", Settings.ChampionshipMoves);
        }
        break;
    }
    case 3: {
        Searcher->SetMaxDepth(49);
        const TIncrementBudget budget = BaseIncrementBudget(MoverClock(*GameBoard), OtherClock(*GameBoard),
                                                            Settings.Increment, GameBoard->TotalMovesMade());
        normalmovetime = budget.Normal;
        extendmaxmovetime = budget.Extended;
        break;
    }
    default: break;
    }
    Searcher->SetMaxQuiesceDepth(Settings.QuiescenceDepth);
    Searcher->SetNullMoveStopMaterial(Settings.NullMoveStopMaterial);
    Searcher->SetContempt(Settings.Contempt);
    Searcher->SetUseHistory(Settings.UseHistory);
    Searcher->SetUseSingleReplyExtensions(Settings.SingleReplyExtensions);
    Searcher->SetRandomMoveOrder(Settings.RandomMoveOrdering);
    Searcher->SetHashReadReduce(Settings.HashReadReduce);
    Searcher->SetHashWriteReduce(Settings.HashWriteReduce);
    Searcher->SetUseMinimalWindow(Settings.MinimalWindow);
    Searcher->SetUseNullMove(Settings.NullMove);
    Searcher->SetUseFailHighReductions(Settings.FailHighReductions);
    Searcher->SetNullMoveReduceDepth(Settings.NullMoveReduceDepth);
    Searcher->SetUseCheckExtensions(Settings.CheckExtensions);
    Searcher->SetUsePawnPushExtensions(Settings.PawnPushExtensions);
    Searcher->SetMaxExtensions(Settings.MaxExtensions);
    Searcher->SetAspireWindow(Settings.AspirationWindow);
    Searcher->SetUseRecaptureExtensions(Settings.RecaptureExtensions);
    Searcher->SetPrintPV(Session.Logs.PrintPV);
    TellSearcherMode();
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
    if (Searching || Pondering) Searcher->ExitWithoutMove();
}
