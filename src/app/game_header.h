#pragma once
#include "app/panel_view.h"
#include "control/game_controller.h"

// The header the side panel shows above the moves. Every field comes from here, so that a game read from
// a file can be headed by its own tags: until then the players are the sides as they are played now, the
// computer "Yarvo" and a person "Other", the event the one Save Game as PGN proposes ("Other vs Yarvo"),
// no date, and the result that of the board.
TGameHeader GameHeaderOf(const TGameController& game);
