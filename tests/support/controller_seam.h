#pragma once
// The play state the game controller keeps to itself, for tests that put a game into a state no command
// reaches (a search marked as running, setup mode entered without its dialog, a clock's flag fallen) or
// that look at a step's bookkeeping. Production code goes through the controller's verbs.
#include "control/game_controller.h"

struct TControllerSeam {
    explicit TControllerSeam(TGameController& game)
        : WhiteFlagged(game.WhiteFlagged), BlackFlagged(game.BlackFlagged), SetupPosition(game.SetupPosition),
          SetupMode(game.SetupMode), LastPath(game.LastPath), OldTime(game.OldTime) {}

    int& WhiteFlagged;
    int& BlackFlagged;
    TPosition& SetupPosition;
    int& SetupMode;
    TPath& LastPath;
    long& OldTime;
};
