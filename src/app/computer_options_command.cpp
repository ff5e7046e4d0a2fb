#include "app/computer_options_record.h"
#include "app/yarvo_window.h"
#include "control/board_factory.h"

// A confirmed dialog rebuilds the searcher with the new hash size and restarts the clocks for the
// chosen time control. A ponder search interrupted by the dialog keeps its searcher until it returns.
void TYarvoWindow::CmComputerOptions() {
    if (!EditComputerOptions(Platform, Game.Settings)) return;
    if (!Game.Settings.Ponder) Game.StopPondering();
    Game.ReplaceSearcher();
    Game.ResetClocksForTimeControl();
    Game.CheckOptions();
}

// The settings change for the next search; the options file keeps them once the user saves the options.
void TYarvoWindow::CmStrongestSettings() {
    Game.UseStrongestSearch();
}

void TYarvoWindow::CeStrongestSettings(TCommandEnabler& ce) {
    ce.Enable(!Game.IsSearching());
    ce.SetCheck(Game.UsesStrongestSearch());
}
