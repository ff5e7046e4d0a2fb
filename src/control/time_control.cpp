#include "app/yarvo_window.h"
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

void TYarvoWindow::InitialiseSearchParameters() {
    // The clock the budget is made from, so that a match can be checked against the host's clocks.
    if (Verbose && (SearchMethod == 2 || SearchMethod == 3))
        writeMessage(VERBOSE, "Clock for this move " + std::to_string(MoverClock(*GameBoard)));
    switch (SearchMethod) {
    case 0: Searcher->SetMaxDepth(Level); break;
    case 1:
    case 4: Searcher->SetMaxDepth(49); break;
    case 2: {
        Searcher->SetMaxDepth(49);
        const TChampionshipBudget budget =
            ChampionshipBudget(MoverClock(*GameBoard), GameBoard->LastMoveMade(), ChampionshipMoves);
        ChampMaxTime = budget.Max;
        ChampTargetTime = budget.Target;
        globalmeansearchtime = ChampTargetTime;
        globalsearchtimeleft = ChampMaxTime;
        if (Verbose) {
            writeMessage(VERBOSE, "MovesMade", budget.MovesMade);
            writeMessage(VERBOSE, "MovesLeft", budget.MovesLeft);
            writeMessage(VERBOSE, "ChampTime", ChampionshipTime);
            writeMessage(VERBOSE, "ChampMoves", ChampionshipMoves);
        }
        break;
    }
    case 3: {
        Searcher->SetMaxDepth(49);
        const TIncrementBudget budget = BaseIncrementBudget(MoverClock(*GameBoard), OtherClock(*GameBoard),
                                                            Increment, GameBoard->TotalMovesMade());
        normalmovetime = budget.Normal;
        extendmaxmovetime = budget.Extended;
        break;
    }
    default: break;
    }
    Searcher->SetMaxQuiesceDepth(QuiescenceDepth);
    Searcher->SetNullMoveStopMaterial(NullMoveStopMaterial);
    Searcher->SetContempt(Contempt);
    Searcher->SetUseHistory(UseHistory);
    Searcher->SetUseSingleReplyExtensions(SingleReplyExtensions);
    Searcher->SetRandomMoveOrder(RandomMoveOrdering);
    Searcher->SetHashReadReduce(HashReadReduce);
    Searcher->SetHashWriteReduce(HashWriteReduce);
    Searcher->SetUseMinimalWindow(MinimalWindow);
    Searcher->SetUseNullMove(NullMove);
    Searcher->SetUseFailHighReductions(FailHighReductions);
    Searcher->SetNullMoveReduceDepth(NullMoveReduceDepth);
    Searcher->SetUseCheckExtensions(CheckExtensions);
    Searcher->SetUsePawnPushExtensions(PawnPushExtensions);
    Searcher->SetMaxExtensions(MaxExtensions);
    Searcher->SetAspireWindow(AspirationWindow);
    Searcher->SetUseRecaptureExtensions(RecaptureExtensions);
    Searcher->SetPrintPV(PrintPV);
}

// Each computer move starts from the clock recorded for the current ply, whatever the clock showed.
void TYarvoWindow::ResetClocksToPrevious() {
    const int ply = GameBoard->LastMoveMade();
    if (GameBoard->GetMover() == 0)
        GameBoard->SetWhiteClock(GameBoard->GetWhiteClockHistory(ply));
    else
        GameBoard->SetBlackClock(GameBoard->GetBlackClockHistory(ply));
}

void TYarvoWindow::CmPlayBest() {
    if (Searching) Searcher->ExitWithMove();
}

void TYarvoWindow::CmStopSearch() {
    if (Searching || Pondering) Searcher->ExitWithoutMove();
}
