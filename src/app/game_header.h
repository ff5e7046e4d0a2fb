#pragma once
#include "app/panel_view.h"
#include "control/game_controller.h"

// The header the side panel shows above the moves: the game's own tags, as a game file gives them. A game
// read from a file is headed by the tags it came with; a game begun here by its sides ("Yarvo" and the
// user's login name), the event naming both, the day it began and its result.
TGameHeader GameHeaderOf(const TGameController& game);
