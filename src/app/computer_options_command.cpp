#include "app/board_factory.h"
#include "app/computer_options_record.h"
#include "app/yarvo_window.h"
#include "engine/globals.h"

// A confirmed dialog rebuilds the searcher with the new hash size and restarts the clocks for the
// chosen time control. A ponder search interrupted by the dialog keeps its searcher until it returns.
void TYarvoWindow::CmComputerOptions() {
    if (!EditComputerOptions(*this)) return;
    if (!Ponder && Pondering) Searcher->ExitWithoutMove();
    ReplaceSearcher();
    if (SearchMethod == 2 || SearchMethod == 3) {
        SetBothClockStarts();
    } else {
        GameBoard->SetWhiteClock(0);
        GameBoard->SetBlackClock(0);
    }
    CheckOptions();
}
