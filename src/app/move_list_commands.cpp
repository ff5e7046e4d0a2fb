#include "app/yarvo_window.h"

// The same rules as the Action menu's: one step is a take-back or a replay with its slide; longer jumps
// are the controller's, which takes back or replays them all at once. Nothing moves in setup mode.
void TYarvoWindow::GoToMove(int halfMove) {
    if (Game.InSetup()) return;
    const int current = Game.Board().LastMoveMade();
    if (halfMove == current - 1)
        Game.CmTakeBackOneMove();
    else if (halfMove == current + 1)
        Game.CmReplayOneMove();
    else
        Game.CmGoToMove(halfMove);
}
